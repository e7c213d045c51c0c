"""Inventory window art: empty-slot silhouettes, item-view marks, stat icons, the hero's
stage and the enhancement effects (light, sparkle burst, crack)."""
import math
from lib import *

SIL = "#9aa6c4"  # slate: the silhouette of what belongs in an empty slot
SIL_OP = 0.55


def silhouette(name, note, draw):
    a = Art(64, 64, note="empty equipment slot 32x32 units: " + note)
    a.open(op=SIL_OP)
    draw(a)
    a.close()
    a.save("equipment/slot_%s.svg" % name)


def sword(a):
    a.path("M44 8L52 12L30 38L24 34Z", f=SIL, s=None)
    a.path("M16 32L34 46L31 49L13 35Z", f=SIL, s=None)
    a.path("M22 42L12 54L16 58L27 46Z", f=SIL, s=None)
    a.circ(12, 56, 4, f=SIL, s=None)


def shield(a):
    a.path("M32 6L54 14V30C54 44 44 53 32 58C20 53 10 44 10 30V14Z", f=SIL, s=None)
    a.path("M32 14V50M18 26H46", s="#1a1433", w=3, op=0.5)


def bow(a):
    a.path("M22 6C46 16 46 48 22 58", s=SIL, w=6)
    a.line(22, 6, 22, 58, s=SIL, w=2)
    a.path("M14 32H54M46 26L54 32L46 38", s=SIL, w=3)


def quiver(a):
    a.path("M20 22L44 22L40 58H24Z", f=SIL, s=None)
    for x in (24, 32, 40):
        a.line(x, 22, x - 2, 8, s=SIL, w=3)
        a.poly([(x - 6, 10), (x - 2, 4), (x + 2, 10)], f=SIL, s=None)


def armour(a):
    a.path("M20 8L26 12H38L44 8L56 16L50 28L46 26V56H18V26L14 28L8 16Z", f=SIL, s=None)
    a.path("M32 14V54", s="#1a1433", w=2.5, op=0.5)


def helmet(a):
    a.path("M10 40C10 20 20 8 32 8C44 8 54 20 54 40V50H40V38H24V50H10Z", f=SIL, s=None)
    a.path("M32 8V24", s="#1a1433", w=3, op=0.5)


def gloves(a):
    a.path("M18 58V34L14 22C13 18 18 16 20 20L24 28V12C24 8 30 8 30 12V26V8C30 4 36 4 36 8V26V12C36 8 42 8 42 12"
           "V30L46 24C48 20 54 22 52 27L44 44V58Z", f=SIL, s=None)


def ring(a):
    a.circ(32, 38, 17, f=None, s=SIL, w=7)
    a.poly([(24, 14), (32, 6), (40, 14), (32, 24)], f=SIL, s=None)


def necklace(a):
    a.path("M12 8C12 32 22 40 32 42C42 40 52 32 52 8", s=SIL, w=4)
    a.poly([(32, 38), (42, 48), (32 , 60), (22, 48)], f=SIL, s=None)


def slots():
    for name, note, draw in (("hand_sword", "a sword", sword), ("hand_shield", "a shield", shield),
                             ("hand_bow", "a bow", bow), ("hand_quiver", "a quiver", quiver),
                             ("armour", "a breastplate", armour), ("helmet", "a helmet", helmet),
                             ("gloves", "gloves", gloves), ("ring", "a ring", ring),
                             ("necklace", "a necklace", necklace)):
        silhouette(name, note, draw)
    a = Art(96, 96, note="item view background 48x48 units: a faint rune ring behind an item")
    a.circ(48, 48, 30, f=None, s=SIL, w=2, op=0.25)
    a.circ(48, 48, 22, f=None, s=SIL, w=1.2, op=0.18)
    for i in range(8):
        ang = math.radians(i * 45)
        a.circ(48 + 30 * math.cos(ang), 48 + 30 * math.sin(ang), 2.4, f=SIL, s=None, op=0.3)
    a.save("equipment/slot_bg.svg")


def marks():
    a = Art(32, 32, note="better-item mark 16x16 units: a green arrow pointing up")
    a.poly([(16, 3), (29, 16), (21, 16), (21, 29), (11, 29), (11, 16), (3, 16)], f=a.mat("green", "tb"), w=2.2)
    a.poly([(16, 7), (10, 13), (14, 13)], f="#ffffff", s=None, op=0.6)
    a.save("equipment/mark_better.svg")

    a = Art(96, 96, note="selection mark 48x48 units: a gold border with a tick in the corner")
    a.rect(4, 4, 88, 88, rx=12, f="#ffc46b", s=None, op=0.18)
    a.rect(4, 4, 88, 88, rx=12, f=None, s="#ffc46b", w=5)
    a.circ(74, 74, 14, f=a.mat("gold"), w=2.4)
    a.pline([(67, 74), (72, 80), (82, 68)], s=OUT, w=3.4)
    a.save("equipment/mark_select.svg")

    a = Art(32, 32, note="equipped mark 16x16 units: a shield badge with a tick")
    a.path("M16 2L28 7V15C28 22 22 27 16 30C10 27 4 22 4 15V7Z", f=a.mat("blue"), w=2.2)
    a.pline([(10, 15), (14, 20), (22, 10)], s="#ffffff", w=3)
    a.save("equipment/mark_equipped.svg")


def stat_icons():
    a = Art(32, 32, note="attack stat 16x16 units: a sword")
    a.path("M24 3L29 8L13 24L8 19Z", f=a.mat("steel"), w=2)
    a.path("M6 16L16 26L13 29L3 19Z", f=a.mat("gold"), w=2)
    a.line(7, 25, 3, 29, s=OUT, w=4)
    a.save("equipment/stat_attack.svg")
    a = Art(32, 32, note="defence stat 16x16 units: a shield")
    a.path("M16 2L28 7V15C28 22 22 27 16 30C10 27 4 22 4 15V7Z", f=a.mat("royal"), w=2)
    a.path("M16 6V26M8 13H24", s="#ffc46b", w=2)
    a.save("equipment/stat_defence.svg")
    a = Art(32, 32, note="health stat 16x16 units: a heart")
    a.path("M16 28C6 20 3 15 3 10C3 6 6 3 10 3C13 3 15 5 16 7C17 5 19 3 22 3C26 3 29 6 29 10C29 15 26 20 16 28Z",
           f=a.mat("crimson"), w=2)
    a.ell(10, 9, 3, 2, f="#ffffff", s=None, op=0.6, rot=-30)
    a.save("equipment/stat_health.svg")
    a = Art(32, 32, note="attack speed stat 16x16 units: a lightning bolt")
    a.poly([(18, 2), (6, 18), (15, 18), (12, 30), (26, 12), (17, 12)], f=a.mat("amber"), w=2)
    a.save("equipment/stat_attack_speed.svg")
    a = Art(32, 32, note="speed stat 16x16 units: a winged boot")
    a.path("M8 6H16V20L26 22C29 23 29 28 26 28H6Z", f=a.mat("leather"), w=2)
    a.path("M16 10C22 4 28 6 30 8C26 9 22 12 16 14Z", f="#fff8ec", w=1.6)
    a.save("equipment/stat_speed.svg")


def buttons():
    a = Art(64, 64, note="auto-equip icon 32x32 units: a breastplate with a spark")
    armour_pts = "M20 12L26 16H38L44 12L54 18L49 28L45 26V54H19V26L15 28L10 18Z"
    a.path(armour_pts, f=a.mat("steel"), w=2.4)
    a.path("M32 18V52", s="#6f7d94", w=2)
    sparkle(a, 48, 44, 10, "#ffe6a8", 1)
    a.save("equipment/icon_auto_equip.svg")
    a = Art(64, 64, note="hero switch icon 32x32 units: two turning arrows")
    a.path("M14 28C16 16 28 10 40 14L44 8L50 24L34 24L39 19C31 17 24 21 22 29Z", f=a.mat("amber"), w=2.4)
    a.path("M50 36C48 48 36 54 24 50L20 56L14 40L30 40L25 45C33 47 40 43 42 35Z", f=a.mat("amber"), w=2.4)
    a.save("equipment/icon_switch.svg")
    a = Art(32, 32, note="information icon 16x16 units: a round badge with an i")
    a.circ(16, 16, 13, f=a.mat("slate"), w=2)
    a.circ(16, 9.5, 2.4, f="#fff8ec", s=None)
    a.rect(14, 14, 4, 11, rx=1.5, f="#fff8ec", s=None)
    a.save("equipment/icon_info.svg")


def stage():
    a = Art(248, 300, note="hero stage 124x150 units: a lit arch of night sky over a round dais")
    a.path(rrect_path(6, 6, 236, 288, 110), f=a.lin("sky", [(0, "#3a2c66"), (0.6, "#271d4a"), (1, "#1a1433")]),
           s=OUT, w=3)
    a.path(rrect_path(14, 14, 220, 272, 104), f=None, s="#7a62a8", w=2, op=0.6)
    a.ell(124, 120, 90, 90, f=a.rad("glow", [(0, "#ffc46b", 0.35), (1, "#ffc46b", 0)]), s=None)
    for x, y, r in ((50, 60, 3), (190, 46, 2.5), (170, 100, 2), (70, 130, 2), (200, 160, 1.8), (40, 180, 2.2)):
        sparkle(a, x, y, r * 2, "#ffe6a8", 0.7)
    a.ell(124, 248, 92, 24, f=a.mat("darkstone", "tb"), w=3)
    a.ell(124, 242, 80, 17, f=a.mat("stone", "tb"), w=2)
    a.ell(124, 240, 60, 10, f="#ffffff", s=None, op=0.12)
    a.save("equipment/hero_stage.svg")


def effects():
    a = Art(128, 128, note="enhancement light 64x64 units: a soft white glow (tinted red on failure)")
    a.circ(64, 64, 62, f=a.rad("l", [(0, "#ffffff", 0.95), (0.45, "#ffffff", 0.5), (1, "#ffffff", 0)]), s=None)
    a.save("equipment/fx_light.svg")
    a = Art(160, 160, note="enhancement success 80x80 units: a burst of gold rays and sparkles")
    rays = []
    for i in range(12):
        ang = math.radians(i * 30)
        r1, r2 = (74 if i % 2 == 0 else 56), 18
        rays.append("M%s %sL%s %sL%s %sZ" % (
            f1(80 + r2 * math.cos(ang - 0.18)), f1(80 + r2 * math.sin(ang - 0.18)),
            f1(80 + r1 * math.cos(ang)), f1(80 + r1 * math.sin(ang)),
            f1(80 + r2 * math.cos(ang + 0.18)), f1(80 + r2 * math.sin(ang + 0.18))))
    a.path("".join(rays), f="#ffe6a8", s=None, op=0.8)
    a.circ(80, 80, 26, f=a.rad("c", [(0, "#ffffff", 1), (1, "#ffc46b", 0)]), s=None)
    for x, y, r in ((36, 40, 9), (124, 34, 7), (130, 118, 10), (30, 122, 7), (80, 18, 6)):
        sparkle(a, x, y, r, "#ffffff", 0.95)
    a.save("equipment/fx_sparkle.svg")
    a = Art(128, 128, note="enhancement failure 64x64 units: dark cracks spreading from the centre")
    d = ("M64 64L48 40L52 22M48 40L30 34M64 64L88 46L104 50M88 46L92 26M64 64L70 90L60 108M70 90L90 100"
         "M64 64L36 74L20 70M36 74L30 92")
    a.path(d, s="#ffffff", w=7, op=0.35)
    a.path(d, s=OUT, w=3.6)
    a.path(d, s="#ff7a7a", w=1.4, op=0.9)
    a.save("equipment/fx_crack.svg")


if __name__ == "__main__":
    slots()
    marks()
    stat_icons()
    buttons()
    stage()
    effects()
