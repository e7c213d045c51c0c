"""Shop, battle pass and guide quest art: slot frames, tabs, badges, goods, the pass
track with its lock cover and claimed mark, reward boxes and the quest panel."""
import math

from lib import Art, OUT, MATS, GRADE, rrect_path, sparkle, shine, star_pts
from gen_battle import coin


def framed(a, x, y, w, h, r, border, inner, frame_mat, gems=False):
    a.path(rrect_path(x, y, w, h, r), f=a.mat(frame_mat, "tb"), s=OUT, w=3)
    a.path(rrect_path(x + border, y + border, w - 2 * border, h - 2 * border, max(2, r - border)), f=inner, s=OUT, w=2)
    a.path(rrect_path(x + border + 4, y + border + 4, w - 2 * border - 8, h - 2 * border - 8, max(2, r - border - 3)),
           f=None, s="#ffffff", w=1.2, op=0.1)
    if gems:
        for cx in (x + border / 2, x + w - border / 2):
            for cy in (y + border / 2, y + h - border / 2):
                a.circ(cx, cy, 4.5, f=a.mat("amber"), s=OUT, w=1.6)


def slot_frame():
    a = Art(128, 128, note="shop slot frame; 9-slice margins 28 px")
    inner = a.lin("in", [(0, "#3a2c66"), (0.55, "#271d4a"), (1, "#1a1433")])
    framed(a, 3, 3, 122, 122, 18, 10, inner, "violet", gems=True)
    a.path(rrect_path(16, 16, 96, 18, 8), f="#ffffff", s=None, op=0.06)
    a.save("shop/slot_frame.svg")


def tabs():
    for name, mat, inner in (("tab_on", "gold", ("#7a62a8", "#3a2c66")), ("tab_off", "slate", ("#3c4560", "#271d4a"))):
        a = Art(96, 48, note="tab button; 9-slice margins 20 px")
        fill = a.lin("in", [(0, inner[0]), (1, inner[1])])
        a.path(rrect_path(2, 2, 92, 44, 14), f=a.mat(mat, "tb"), s=OUT, w=2.6)
        a.path(rrect_path(7, 7, 82, 34, 10), f=fill, s=OUT, w=1.6)
        a.path(rrect_path(12, 10, 72, 8, 4), f="#ffffff", s=None, op=0.18 if name == "tab_on" else 0.08)
        a.save("shop/%s.svg" % name)
    a = Art(64, 64, note="icon 32x32 units: horseshoe")
    d = "M18 54L14 30Q14 10 32 10Q50 10 50 30L46 54"
    a.path(d, s=OUT, w=14)
    a.path(d, s=a.mat("steel"), w=9)
    for x, y in ((17, 40), (16, 28), (47, 40), (48, 28)):
        a.circ(x, y, 1.8, f=OUT, s=None)
    a.path("M20 24Q22 15 30 13", s="#ffffff", w=2.4, op=0.7)
    sparkle(a, 54, 10, 5, "#ffffff", 0.9)
    a.save("shop/tab_horse.svg")


def pill(a, w, h, mat):
    a.path(rrect_path(2, 2, w - 4, h - 4, (h - 4) / 2), f=a.mat(mat, "tb"), s=OUT, w=2.2)
    a.path(rrect_path(7, 5, w - 14, (h - 4) * 0.32, (h - 4) * 0.16), f="#ffffff", s=None, op=0.3)


def badges():
    a = Art(80, 44, note="free-claim badge 40x22 units: a gift")
    pill(a, 80, 44, "green")
    a.rect(27, 18, 26, 18, 2, f=a.mat("red"), w=2)
    a.rect(24, 12, 32, 8, 2, f=a.mat("red"), w=2)
    a.line(40, 12, 40, 36, s="#ffe6a8", w=3.4)
    a.path("M40 12Q32 3 29 9Q28 13 40 12Q52 13 51 9Q48 3 40 12", f=a.mat("yellow"), s=OUT, w=1.6)
    a.save("shop/badge_free.svg")
    a = Art(116, 44, note="discount badge 58x22 units; the text comes from the UI")
    pill(a, 116, 44, "red")
    a.save("shop/badge_discount.svg")
    a = Art(52, 40, note="ad-funded reward badge 26x20 units: a play mark")
    pill(a, 52, 40, "orange")
    a.poly([(20, 11), (20, 29), (35, 20)], f="#fff8ec", s=OUT, w=1.8)
    a.save("shop/badge_ad.svg")
    a = Art(52, 40, note="pass reward badge 26x20 units: a crown")
    pill(a, 52, 40, "purple")
    a.poly([(14, 28), (13, 13), (20, 20), (26, 10), (32, 20), (39, 13), (38, 28)], f=a.mat("gold"), s=OUT, w=1.8)
    a.save("shop/badge_pass.svg")


def jewel(a, cx, cy, s, mat="pink", edge="#c2408a"):
    p = [(cx - 14 * s, cy - 23 * s), (cx + 14 * s, cy - 23 * s), (cx + 26 * s, cy - 9 * s), (cx, cy + 23 * s),
         (cx - 26 * s, cy - 9 * s)]
    a.poly(p, f=a.mat(mat), w=2.4)
    a.path("M%.1f %.1fH%.1f" % (cx - 26 * s, cy - 9 * s, cx + 26 * s), s=edge, w=1.5)
    a.poly([(cx - 12 * s, cy - 20 * s), (cx - 3 * s, cy - 20 * s), (cx - 9 * s, cy - 11 * s)], f="#ffffff", s=None, op=0.6)


def goods():
    a = Art(128, 128, note="shop goods 64x64 units: a pile of jewels")
    a.ell(64, 104, 46, 12, f="#0f0b1f", s=None, op=0.4)
    for cx, cy, s, m in ((40, 82, 0.9, "pink"), (88, 84, 0.85, "purple"), (64, 60, 1.25, "pink"),
                         (44, 100, 0.6, "blue"), (84, 102, 0.6, "pink")):
        jewel(a, cx, cy, s, m, "#6b36b3" if m != "pink" else "#c2408a")
    sparkle(a, 100, 26, 9, "#ffffff", 0.95)
    sparkle(a, 24, 46, 6, "#ffe6a8", 0.9)
    a.save("shop/goods_jewel_pile.svg")

    a = Art(128, 128, note="shop goods 64x64 units: a pile of coins")
    a.ell(64, 106, 48, 12, f="#0f0b1f", s=None, op=0.4)
    for i, (cx, cy) in enumerate(((38, 96), (64, 100), (90, 96), (50, 84), (78, 84), (64, 72))):
        a.ell(cx, cy + 6, 20, 7, f=a.mat("gold"), w=2.2)
        a.ell(cx, cy, 20, 7, f=a.mat("gold"), w=2.2)
    coin(a, 64, 48, 24, w=2.8)
    sparkle(a, 98, 24, 8, "#ffffff", 0.95)
    a.save("shop/goods_coin_pile.svg")

    a = Art(128, 128, note="shop goods 64x64 units: a sack of coins")
    a.ell(64, 112, 44, 10, f="#0f0b1f", s=None, op=0.4)
    a.path("M30 108Q14 74 40 52L50 44Q40 34 48 26H80Q88 34 78 44L88 52Q114 74 98 108Z", f=a.mat("leather"), w=2.8)
    a.path("M46 46Q64 52 82 46", s="#5e3b22", w=4)
    a.path("M46 46Q64 52 82 46", s="#ffc94a", w=2)
    for cx, cy in ((48, 22), (64, 16), (80, 22)):
        coin(a, cx, cy, 10, w=2)
    coin(a, 64, 82, 16, w=2.4)
    shine(a, 44, 66, 8, 14, 0.3)
    sparkle(a, 104, 30, 8, "#ffffff", 0.95)
    a.save("shop/goods_coin_sack.svg")

    a = Art(128, 128, note="shop goods 64x64 units: a chest full of coins")
    a.ell(64, 112, 50, 10, f="#0f0b1f", s=None, op=0.4)
    a.path("M18 58H110V106Q110 110 106 110H22Q18 110 18 106Z", f=a.mat("wood"), w=2.8)
    for cx, cy in ((34, 52), (52, 46), (70, 44), (88, 48), (44, 40), (64, 34), (82, 38)):
        coin(a, cx, cy, 11, w=2)
    a.rect(18, 58, 92, 12, 2, f=a.mat("gold"), w=2.4)
    a.rect(56, 64, 16, 22, 3, f=a.mat("gold"), w=2.2)
    a.circ(64, 74, 3, f=OUT, s=None)
    a.line(30, 70, 30, 108, s="#c0821e", w=5)
    a.line(98, 70, 98, 108, s="#c0821e", w=5)
    sparkle(a, 106, 22, 9, "#ffffff", 0.95)
    sparkle(a, 22, 30, 6, "#ffe6a8", 0.9)
    a.save("shop/goods_coin_chest.svg")


def pass_pieces():
    a = Art(64, 20, note="pass progress track 32x10 units; 9-slice margins 12 px left/right")
    a.path(rrect_path(1.5, 1.5, 61, 17, 8.5), f=a.lin("tr", [(0, "#0f0b1f"), (1, "#271d4a")]), s=OUT, w=2)
    a.save("shop/pass_track.svg")
    a = Art(64, 20, note="pass progress fill, inset over the track; 9-slice margins 12 px left/right")
    a.path(rrect_path(4, 4, 56, 12, 6), f=a.mat("amber", "tb"), s=None)
    a.path(rrect_path(7, 5, 50, 3.5, 1.75), f="#ffffff", s=None, op=0.45)
    a.save("shop/pass_fill.svg")
    a = Art(96, 96, note="pass reward slot; 9-slice margins 24 px")
    inner = a.rad("in", [(0, "#544283"), (0.7, "#271d4a"), (1, "#1a1433")], 0.5, 0.4, 0.7)
    framed(a, 3, 3, 90, 90, 16, 8, inner, "steel")
    a.save("shop/pass_slot.svg")
    a = Art(168, 168, note="lock cover over a pass slot (84x84 units)")
    a.path(rrect_path(4, 4, 160, 160, 28), f="#0f0b1f", s=None, op=0.62)
    d = "M66 80V66Q66 46 84 46Q102 46 102 66V80"
    a.path(d, s=OUT, w=12)
    a.path(d, s="#b4c0d2", w=6)
    a.path(rrect_path(56, 76, 56, 44, 8), f=a.mat("gold"), w=3)
    a.circ(84, 94, 6, f=OUT, s=None)
    a.path("M81 97L79 110H89L87 97Z", f=OUT, s=None)
    a.path("M62 82Q64 79 72 79", s="#ffffff", w=2.6, op=0.7)
    a.save("shop/pass_lock.svg")
    a = Art(168, 168, note="claimed mark over a pass slot (84x84 units)")
    a.path(rrect_path(4, 4, 160, 160, 28), f="#0f0b1f", s=None, op=0.5)
    a.circ(84, 84, 42, f=a.mat("green"), w=3)
    d = "M62 86L78 102L108 68"
    a.path(d, s=OUT, w=16)
    a.path(d, s="#fff8ec", w=9)
    a.ell(72, 58, 16, 7, f="#ffffff", s=None, op=0.35, rot=-25)
    a.save("shop/pass_claimed.svg")


def reward_boxes():
    for name, grade, mat in (("reward_unique", 3, "yellow"), ("reward_epic", 4, "orange"), ("reward_legend", 5, "red")):
        a = Art(64, 64, note="reward icon 32x32 units: an equipment box of grade %d" % grade)
        a.circ(32, 32, 30, f=a.rad("halo", [(0, GRADE[grade], 0.55), (1, GRADE[grade], 0)]), s=None)
        a.path("M10 26H54V52Q54 55 51 55H13Q10 55 10 52Z", f=a.mat(mat), w=2.4)
        a.path("M8 18H56V28H8Z", f=a.mat(mat, "tb"), w=2.4)
        a.rect(27, 18, 10, 37, 0, f=a.mat("violet"), w=2)
        a.path("M32 18Q22 6 18 12Q16 17 32 18Q48 17 46 12Q42 6 32 18", f=a.mat("violet"), s=OUT, w=1.8)
        if grade >= 4:
            a.poly(star_pts(32, 40, 6, 2.6), f="#fff8ec", s=OUT, w=1.2)
        if grade >= 5:
            sparkle(a, 10, 10, 5, "#ffe6a8", 0.95)
        sparkle(a, 54, 10, 5, "#ffffff", 0.95)
        a.save("shop/%s.svg" % name)
    a = Art(220, 220, note="glow behind a reward 110x110 units")
    a.circ(110, 110, 106, f=a.rad("g", [(0, "#ffe6a8", 0.75), (0.5, "#ff9a3c", 0.3), (1, "#ff9a3c", 0)]), s=None)
    for i in range(12):
        ang = math.radians(i * 30)
        x1, y1 = 110 + 30 * math.cos(ang - 0.12), 110 + 30 * math.sin(ang - 0.12)
        x2, y2 = 110 + 30 * math.cos(ang + 0.12), 110 + 30 * math.sin(ang + 0.12)
        x3, y3 = 110 + 104 * math.cos(ang), 110 + 104 * math.sin(ang)
        a.poly([(x1, y1), (x2, y2), (x3, y3)], f="#ffe6a8", s=None, op=0.25)
    a.save("shop/reward_glow.svg")


def quest_pieces():
    a = Art(128, 96, note="guide quest panel; 9-slice margins 28 px")
    inner = a.lin("in", [(0, "#3a2c66"), (1, "#1a1433")])
    a.path(rrect_path(3, 3, 122, 90, 16), f=a.mat("amber", "tb"), s=OUT, w=3)
    a.path(rrect_path(9, 9, 110, 78, 11), f=inner, s=OUT, w=2, fop=0.92)
    a.path(rrect_path(14, 13, 100, 10, 5), f="#ffffff", s=None, op=0.07)
    a.save("shop/quest_panel.svg")
    a = Art(64, 64, note="hint button 32x32 units: a question mark")
    a.circ(32, 33, 27, f="#7a2f3a", s=OUT, w=2.6)
    a.circ(32, 30, 27, f=a.mat("amber", "tb"), s=OUT, w=2.6)
    d = "M23 22Q23 12 32 12Q42 12 42 21Q42 28 33 31V36"
    a.path(d, s=OUT, w=9)
    a.path(d, s="#fff8ec", w=4.8)
    a.circ(33, 45, 4.6, f="#fff8ec", s=OUT, w=2)
    a.ell(22, 16, 8, 4, f="#ffffff", s=None, op=0.35, rot=-30)
    a.save("shop/quest_hint.svg")
    a = Art(64, 64, note="pointer at the hint button 32x32 units: an arrow pointing left")
    p = [(6, 32), (30, 10), (30, 22), (58, 22), (58, 42), (30, 42), (30, 54)]
    a.poly(p, f=a.mat("yellow"), s=OUT, w=2.8)
    a.path("M32 26H54", s="#ffffff", w=3, op=0.6)
    a.save("shop/quest_pointer.svg")


if __name__ == "__main__":
    slot_frame()
    tabs()
    badges()
    goods()
    pass_pieces()
    reward_boxes()
    quest_pieces()
