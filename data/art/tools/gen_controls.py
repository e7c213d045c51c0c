"""Desktop control art: the HUD pause button, the keyboard/gamepad focus frame and the
shape markers that tell fortified enemies and bosses apart without relying on hue."""
from lib import *
from gen_ui import round_button


def glyph_pause(a):
    for x in (24, 40):
        a.path("M%d 21V43" % x, s=OUT, w=11)
        a.path("M%d 21V43" % x, s="#fff8ec", w=6)


def focus_frame():
    # 9-slice: the corners (16 px) carry the brackets, the edges a thin gold line.
    a = Art(96, 64, note="focus highlight; 9-slice margins 16 px; drawn over the focused control")
    a.path(rrect_path(3, 3, 90, 58, 14), f=None, s=OUT, w=6)
    a.path(rrect_path(3, 3, 90, 58, 14), f=None, s=C["d4"], w=3)
    for d in ("M3 20V14Q3 3 14 3H20", "M76 3H82Q93 3 93 14V20",
              "M93 44V50Q93 61 82 61H76", "M20 61H14Q3 61 3 50V44"):
        a.path(d, s=OUT, w=9)
        a.path(d, s="#fff8ec", w=4.5)
    a.save("ui/focus_frame.svg")


def markers():
    # Fortified: a diamond. Middle boss: a shield. Final boss: a crown. One shape each,
    # white-rimmed so they read on any ground and for any colour vision.
    a = Art(32, 32, note="marker 16x16 units over a fortified enemy")
    a.poly([(16, 3), (29, 16), (16, 29), (3, 16)], f=a.mat("blue"), w=2.6)
    a.poly([(16, 9), (23, 16), (16, 23), (9, 16)], f="#fff8ec", s=None, op=0.85)
    a.save("battle/mark_fortified.svg")
    a = Art(32, 32, note="marker 16x16 units over the middle boss")
    a.path("M16 3L28 7V15Q28 24 16 29Q4 24 4 15V7Z", f=a.mat("yellow"), w=2.6)
    a.path("M16 9V23M10 15H22", s=OUT, w=3)
    a.save("battle/mark_middle_boss.svg")
    a = Art(32, 32, note="marker 16x16 units over the final boss")
    a.path("M4 24L6 9L12 16L16 5L20 16L26 9L28 24Z", f=a.mat("red"), w=2.6)
    a.rect(4, 23, 24, 5, f=a.mat("gold"), w=2.4)
    for x in (10, 16, 22):
        a.circ(x, 25.5, 1.6, f="#fff8ec", s=None)
    a.save("battle/mark_boss.svg")


if __name__ == "__main__":
    round_button("button_pause", "slate", "#262b3d", glyph_pause)
    focus_frame()
    markers()
