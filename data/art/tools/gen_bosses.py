from lib import *
from gen_enemies import eye, glow_eye

MATS.update(
    kslime=("#a8f59a", "#3fbf78", "#1d6e5a"),
    bark=("#8a6a4a", "#5e4330", "#33241a"),
    wfur=("#6e6a86", "#3f3b55", "#1d1a2a"),
    basalt=("#5d5866", "#3a3542", "#1c1822"),
    hound=("#4a3f55", "#2a2233", "#120e17"),
    drake=("#7a5ab0", "#4a3480", "#241746"),
    robe=("#5a3f8f", "#34245e", "#160f2c"),
)


def aura(a, gid, cx, cy, r, col, op=0.55):
    g = a.rad(gid, [(0, col, op), (1, col, 0)])
    a.circ(cx, cy, r, f=g, s=None)


def king_slime(a):
    aura(a, "au", 64, 80, 60, "#5fd86a", 0.25)
    a.ell(64, 113, 50, 7, f="#0f0b1f", s=None, op=0.25)
    a.path("M12 110Q5 84 22 62Q42 38 64 39Q90 40 106 62Q123 86 116 110Q64 121 12 110Z", f=a.mat("kslime"), w=2.6)
    a.path("M18 106Q64 115 110 106", s="#1d6e5a", w=2, op=0.6)
    a.ell(34, 62, 10, 5.5, f="#ffffff", s=None, op=0.5, rot=-35)
    a.circ(26, 76, 3, f="#ffffff", s=None, op=0.4)
    for x, y, r in ((44, 96, 4), (86, 100, 3), (98, 84, 2.4)):
        a.circ(x, y, r, f="#d8ffd0", s="#1d6e5a", w=1, op=0.6)
    # crown
    a.path("M42 47L38 20L52 32L64 12L76 32L90 20L86 47Q64 52 42 47Z", f=a.mat("gold"), w=2.4)
    a.path("M42 41Q64 46 86 41", s="#c0821e", w=2)
    for x, y in ((38, 20), (64, 12), (90, 20)):
        a.circ(x, y, 3, f=a.mat("gold"), w=1.6)
    a.poly([(64, 30), (68, 36), (64, 42), (60, 36)], f=a.mat("red"), w=1.4)
    a.circ(50, 40, 2.6, f=a.mat("blue"), w=1.2)
    a.circ(78, 40, 2.6, f=a.mat("blue"), w=1.2)
    a.path("M46 36Q48 28 52 32", s="#ffffff", w=1.8, op=0.7)
    # face
    eye(a, 58, 74, 7, 2.4)
    eye(a, 82, 73, 6.2, 2)
    a.path("M48 62L66 67M75 66.5L91 61", s=OUT, w=3.2)
    a.path("M56 90Q70 100 88 88Q80 94 70 94Q62 94 56 90Z", f="#1d3a2e", w=2.2)
    a.path("M62 91.5L65 96L67.5 92.6M78 92.6L80.5 96L83 91", f="#ffffff", w=1.1)


def treant(a):
    aura(a, "au", 80, 90, 70, "#ff9a3c", 0.18)
    a.ell(80, 150, 56, 7, f="#0f0b1f", s=None, op=0.3)
    bark = a.mat("bark")
    # roots
    a.path("M50 140Q36 146 26 154H46Q54 150 60 146Z", f=bark, w=2.4)
    a.path("M108 140Q124 146 136 154H114Q106 150 100 146Z", f=bark, w=2.4)
    a.path("M68 148Q66 152 62 156H82L80 148Z", f=bark, w=2.2)
    # back arm
    a.path("M52 84Q30 86 22 104L14 106L20 110L16 118L24 114L28 120L30 110Q36 98 52 98Z", f=bark, w=2.4)
    # trunk
    a.path("M50 64Q46 110 52 146Q80 154 108 146Q114 110 110 64Z", f=bark, w=2.8)
    a.path("M60 74Q58 100 62 136M98 76Q102 104 96 138M80 112Q78 126 82 146", s="#33241a", w=1.8, op=0.8)
    a.path("M56 72Q55 90 57 104", s="#a8865e", w=2.4, op=0.5)
    # face
    a.path("M64 84Q72 78 82 84L80 92Q72 96 66 92Z", f="#1a1008", w=1.8)
    a.path("M86 82Q94 77 102 81L101 89Q94 93 88 90Z", f="#1a1008", w=1.8)
    glow_eye(a, 73, 87.5, 4, 3, "#ffb347")
    glow_eye(a, 94.5, 85.5, 3.6, 2.8, "#ffb347")
    a.path("M68 108Q84 100 100 106L98 118L92 113L86 120L80 113L74 119L70 113Z", f="#1a1008", w=2)
    a.path("M60 78L80 82M86 80L104 76", s=OUT, w=2.6)
    # moss + mushrooms
    a.path("M50 130Q58 122 66 128Q72 124 78 130Q70 136 60 134Q54 136 50 130Z", f=a.mat("moss"), w=1.8)
    a.path("M104 96Q112 94 114 100Q108 102 104 100Z", f=a.mat("moss"), w=1.4)
    for x, y, r in ((110, 118, 6), (116, 112, 4.5)):
        a.rect(x - 1.6, y, 3.2, 6, f=a.mat("linen"), w=1.2)
        a.path("M%s %sQ%s %s %s %sZ" % (x - r, y + 1, x, y - r * 1.4, x + r, y + 1), f=a.mat("amber"), w=1.4)
    # canopy
    can = a.mat("pine")
    a.path(blob(80, 44, 70, 36, n=16, jitter=0.12, seed=7), f=can, w=2.8)
    for cx, cy, rx, ry, sd in ((46, 34, 26, 20, 3), (84, 22, 30, 19, 4), (116, 40, 26, 20, 5), (76, 52, 30, 16, 6)):
        a.path(blob(cx, cy, rx, ry, n=11, jitter=0.14, seed=sd), f=a.mat("leaf"), w=2)
    a.path("M30 30Q40 16 58 16", s="#c2dc7e", w=3, op=0.6)
    a.path("M76 10Q90 6 102 12", s="#c2dc7e", w=2.6, op=0.6)
    for x, y in ((38, 58), (120, 56), (100, 30), (60, 40)):
        a.circ(x, y, 2.2, f="#ffd07a", s=None)
        a.circ(x, y, 4.5, f="#ffd07a", s=None, op=0.3)
    # front arm reaching forward
    a.path("M108 86Q130 80 140 66L150 62L146 70L156 72L146 76L150 84L140 78Q130 96 108 102Z", f=bark, w=2.4)
    a.path("M112 92Q126 88 136 78", s="#a8865e", w=2, op=0.5)


def goblin_chief(a):
    aura(a, "au", 64, 70, 60, "#ff8a3d", 0.15)
    a.ell(62, 122, 40, 5, f="#0f0b1f", s=None, op=0.3)
    skin = a.mat("moss")
    # legs
    a.path("M46 96L44 116M72 96L74 116", s=OUT, w=11)
    a.path("M46 96L44 116M72 96L74 116", s="#5f8f45", w=7)
    a.path("M34 114H50V122H34Q31 122 32 118Z M68 114H84Q88 114 88 118V122H68Z", f=a.mat("fur_black"), w=2)
    # back arm
    a.path("M40 66L26 86", s=OUT, w=12)
    a.path("M40 66L26 86", s="#4a7a3a", w=8)
    a.circ(25, 88, 6, f=skin, w=2)
    # torso
    a.path("M34 64Q60 52 86 64L90 100H30Z", f=skin, w=2.6)
    a.path("M44 72Q52 76 50 84M74 72Q66 76 68 84", s="#35562f", w=2)
    a.path("M52 64L56 74L60 66L64 74L68 64", s="#d8344a", w=2.4)
    a.path("M30 90H90L88 104L78 100L70 108L60 100L50 108L42 100L32 104Z", f=a.mat("leather"), w=2.2)
    a.path("M30 90H90", s="#3b2619", w=3.4)
    a.circ(60, 92, 5, f=a.mat("bone"), w=1.6)
    a.path("M58 91.5H59M61.5 91.5H62.5", s=OUT, w=1.6)
    # fur mantle
    a.path("M28 66Q30 54 46 54Q60 58 74 54Q90 54 92 66Q86 70 80 66Q74 72 66 66Q58 72 52 66Q44 72 38 66Q32 71 28 66Z",
           f=a.mat("fur_brown"), w=2.2)
    # head + ears
    a.path("M40 36L14 26L22 40L38 46Z", f=skin, w=2.2)
    a.path("M82 34L108 22L100 38L84 44Z", f=skin, w=2.2)
    a.ell(61, 40, 22, 19, f=skin, w=2.6)
    # horned helmet
    a.path("M42 30L30 12L46 22Z", f=a.mat("bone"), w=2)
    a.path("M80 28L94 10L78 20Z", f=a.mat("bone"), w=2)
    a.path("M40 34Q40 16 61 15Q82 16 82 33Q61 27 40 34Z", f=a.mat("iron"), w=2.4)
    a.path("M61 15V29", s="#5d6677", w=2)
    a.path("M47 24Q50 19 56 18", s="#ffffff", w=2, op=0.7)
    # face
    a.path("M52 38L58 42M60 40Q62 44 66 41M70 38L74 41", s="#d8344a", w=2, op=0.9)
    glow_eye(a, 60, 39, 3.4, 3.2, "#ffe14a", halo=False)
    glow_eye(a, 73, 38.4, 3, 2.9, "#ffe14a", halo=False)
    a.path("M54 33L65 36M69 35.4L78 32", s=OUT, w=2.6)
    a.path("M68 44Q76 46 74 51Q69 51 68 48Z", f=skin, w=1.8)
    a.path("M52 50Q64 58 78 50Q72 54 64 55Q56 55 52 50Z", f="#5a2332", w=2)
    a.path("M56 51.5L58 46L60 52.6M72 52.4L74 46.6L75.6 51.2", f="#fff4e6", w=1.2)
    # axe
    a.open("translate(92 86) rotate(14)")
    a.rect(-2.6, -64, 5.2, 78, rx=2, f=a.mat("wood"), w=2)
    a.path("M2 -58Q22 -66 30 -48Q32 -38 28 -26Q20 -40 2 -34Z", f=a.mat("iron"), w=2.4)
    a.path("M-2 -56Q-14 -58 -16 -46Q-12 -42 -2 -40Z", f=a.mat("iron"), w=2)
    a.path("M24 -52Q28 -44 26 -32", s="#ffffff", w=1.8, op=0.7)
    a.rect(-3.4, -36, 6.8, 6, f=a.mat("leather"), w=1.4)
    a.close()
    a.path("M80 66L92 84", s=OUT, w=12)
    a.path("M80 66L92 84", s="#5f8f45", w=8)
    a.circ(93, 86, 6.4, f=skin, w=2)


def lich(a):
    aura(a, "au", 88, 90, 84, "#b36bff", 0.35)
    a.ell(88, 166, 44, 6, f="#0f0b1f", s=None, op=0.3)
    robe = a.mat("robe")
    # tattered robe
    a.path("M56 64Q40 110 36 150Q44 144 50 156Q56 146 64 160Q70 148 78 162Q84 150 92 162Q98 150 106 160Q112 146 120 156Q124 146 132 152Q128 110 118 64Z",
           f=robe, w=2.6)
    a.path("M70 70Q66 110 68 150M104 70Q110 110 108 150", s="#160f2c", w=2, op=0.8)
    a.path("M60 72Q52 100 48 130", s="#8a6fc8", w=2.4, op=0.5)
    # gold trim + belt
    a.path("M64 100Q88 108 112 100", s=a.mat("gold"), w=4)
    a.poly([(88, 98), (93, 104), (88, 110), (83, 104)], f=a.mat("purple"), w=1.6)
    # hood / collar
    a.path("M50 56Q52 30 88 28Q124 30 126 56Q118 74 88 76Q58 74 50 56Z", f=robe, w=2.6)
    # skull
    a.path("M70 50Q68 30 88 29Q108 30 106 50Q106 60 99 64L98 70H78L77 64Q70 60 70 50Z", f=a.mat("bone"), w=2.4)
    a.ell(81, 48, 5, 6, f="#1a1026", s=None)
    a.ell(96, 47.6, 4.6, 5.6, f="#1a1026", s=None)
    glow_eye(a, 82, 48.5, 2.2, 2.6, "#d9a8ff")
    glow_eye(a, 96.6, 48, 2, 2.4, "#d9a8ff")
    a.path("M88 55L86 59H90Z", f="#1a1026", s=None)
    a.path("M81 64V69M85 64V69.5M89 64V69.5M93 64V69", s="#8a7e66", w=1.4)
    # crown
    a.path("M70 34L68 16L77 26L83 10L89 24L96 10L100 26L108 16L106 34Q88 28 70 34Z", f=a.mat("gold"), w=2.2)
    a.circ(88, 27, 2.4, f=a.mat("purple"), w=1.2)
    # casting hand (back) with violet flame
    a.path("M54 84Q44 92 40 104", s=OUT, w=6)
    a.path("M54 84Q44 92 40 104", s="#e6dcc2", w=3)
    a.path("M40 104Q28 96 32 82Q34 90 38 90Q36 80 44 72Q44 84 50 88Q52 96 48 104Z", f=a.mat("purple"), w=1.8, op=0.95)
    a.path("M40 100Q36 94 38 88Q42 94 44 96Z", f="#f4e6ff", s=None, op=0.9)
    # staff
    a.line(140, 164, 132, 40, s=OUT, w=7)
    a.line(140, 164, 132, 40, s="#5e4330", w=4)
    a.path("M124 42Q120 26 132 20Q144 26 140 42Z", f=None, s=a.mat("gold"), w=3.6)
    a.path("M124 42Q120 26 132 20Q144 26 140 42Z", f=None, s=OUT, w=1)
    aura(a, "orb", 132, 32, 16, "#7fe0ff", 0.6)
    a.circ(132, 32, 6.5, f=a.mat("ice"), w=2)
    a.circ(130, 30, 2, f="#ffffff", s=None)
    # front hand on staff
    a.path("M114 80Q126 84 134 86", s=OUT, w=6)
    a.path("M114 80Q126 84 134 86", s="#e6dcc2", w=3)
    a.circ(135, 86, 4.4, f=a.mat("bone"), w=1.8)
    for x, y in ((30, 60), (150, 90), (44, 130), (138, 130)):
        sparkle(a, x, y, 4, "#d9a8ff", 0.8)


def werewolf(a):
    aura(a, "au", 72, 76, 66, "#ff4d5e", 0.15)
    a.ell(70, 137, 40, 5, f="#0f0b1f", s=None, op=0.3)
    fur = a.mat("wfur")
    # tail
    a.path("M44 96Q20 98 12 80Q22 86 28 84Q22 78 24 70Q34 86 46 88Z", f=fur, w=2.2)
    # back leg
    a.path("M52 100Q46 112 52 122L44 134H58L62 120Q60 110 64 102Z", f=a.mat("hound"), w=2.2)
    # back arm
    a.path("M50 60Q34 70 30 90L24 96L30 98L28 104L34 100L38 104L38 94Q44 80 56 72Z", f=a.mat("hound"), w=2.2)
    # torso
    a.path("M44 66Q46 46 70 44Q96 46 98 68Q100 90 86 104H54Q42 90 44 66Z", f=fur, w=2.6)
    a.path("M60 60Q70 66 80 60M62 72Q70 76 78 72", s="#1d1a2a", w=2, op=0.8)
    a.path("M52 58Q56 50 66 48", s="#9e9ab8", w=2.4, op=0.6)
    # torn pants
    a.path("M50 96H92L94 112L86 108L80 116L72 108L64 116L58 108L50 112Z", f=a.mat("darkleather"), w=2)
    # front leg
    a.path("M80 104Q88 114 82 124L90 136H76L70 124Q72 114 70 106Z", f=fur, w=2.2)
    a.path("M76 134L78 138M82 134L84 138M88 134L90 138", s="#e6dcc2", w=1.6)
    # head
    a.path("M60 38Q60 18 78 16Q92 16 98 24L116 30Q122 34 118 40L102 46Q90 54 74 52Q60 50 60 38Z", f=fur, w=2.6)
    a.path("M64 24L60 4L76 16Z", f=fur, w=2.2)
    a.path("M80 17L88 0L94 20Z", f=fur, w=2.2)
    a.path("M84 16L88 6L91 17Z", f="#ff9ab0", s=None, op=0.8)
    a.path("M100 44Q110 46 118 40L116 46Q108 50 100 48Z", f="#3a1420", w=1.6)
    a.path("M104 44L105.5 48L107 44.4M111 43L112 46.4L113 42.4", f="#ffffff", w=0.9)
    a.ell(118, 34, 2.6, 2, f=OUT, s=None)
    glow_eye(a, 92, 30, 3, 2.4, "#ff4d5e")
    a.path("M86 26L98 28", s=OUT, w=2.4)
    a.path("M66 26Q70 20 78 19", s="#9e9ab8", w=2, op=0.7)
    # front arm with claws raised
    a.path("M90 60Q108 62 114 78L120 80L118 86L124 88L116 92L112 90Q106 78 92 74Z", f=fur, w=2.4)
    a.path("M118 80L126 76M120 86L128 84M116 92L122 96", s="#e6dcc2", w=2)


def colossus(a):
    aura(a, "au", 96, 110, 92, "#ff6a2a", 0.3)
    a.ell(96, 182, 64, 7, f="#0f0b1f", s=None, op=0.35)
    bs = a.mat("basalt")
    lava = "#ff8a3d"
    # legs
    a.path("M60 140L54 178H86L88 142Z", f=bs, w=2.8)
    a.path("M106 142L104 178H138L132 140Z", f=bs, w=2.8)
    a.path("M66 150L72 162L68 172M118 150L114 164L120 172", s=lava, w=2.4)
    # back arm
    a.path("M52 70Q26 80 22 116Q20 140 34 146Q48 148 52 132L58 100Z", f=bs, w=2.8)
    a.path("M30 118L38 126L34 136", s=lava, w=2.2)
    # torso
    a.path("M46 86Q44 56 80 50Q120 46 142 66Q156 90 146 124Q136 150 96 152Q58 150 50 124Z", f=bs, w=3.2)
    # lava cracks
    a.path("M70 70L82 84L76 100L86 116M120 66L112 82L122 96L116 112M60 112L72 122L66 136", s="#ffb347", w=4, op=0.35)
    a.path("M70 70L82 84L76 100L86 116M120 66L112 82L122 96L116 112M60 112L72 122L66 136", s=lava, w=2.2)
    # core
    aura(a, "core", 98, 96, 26, "#ffd07a", 0.8)
    a.poly([(98, 80), (110, 96), (98, 112), (86, 96)], f=a.mat("lava"), w=2.4)
    a.poly([(98, 86), (104, 96), (98, 106), (92, 96)], f="#fff0a0", s=None)
    # head with horns
    a.path("M80 40L64 16L86 30Z", f=a.mat("darkstone"), w=2.4)
    a.path("M116 38L134 14L112 28Z", f=a.mat("darkstone"), w=2.4)
    a.path("M78 46Q76 24 98 22Q120 24 118 44Q118 58 98 60Q78 58 78 46Z", f=bs, w=2.8)
    a.path("M84 40H114L112 48H86Z", f="#1a0f0c", s=None)
    glow_eye(a, 94, 44, 4, 2.4, "#ffd07a")
    glow_eye(a, 107, 43.6, 3.6, 2.2, "#ffd07a")
    a.path("M90 52L96 56L102 52L108 56", s=lava, w=2)
    a.ell(86, 30, 5, 2.6, f="#ffffff", s=None, op=0.25, rot=-25)
    # front arm
    a.path("M136 72Q166 78 172 110Q176 138 160 146Q146 148 142 132L138 100Z", f=bs, w=3)
    a.path("M150 96L160 108L154 122L164 132", s=lava, w=2.4)
    a.path("M144 140Q152 150 164 142", s=OUT, w=2)
    # embers
    for x, y, r in ((40, 50, 2.4), (160, 50, 2), (30, 90, 1.8), (176, 80, 2.2), (150, 30, 1.6), (50, 30, 1.6)):
        a.circ(x, y, r * 2, f="#ff8a3d", s=None, op=0.3)
        a.circ(x, y, r, f="#ffd07a", s=None)
    a.ell(66, 66, 8, 3.4, f="#ffffff", s=None, op=0.18, rot=-30)


def hellhound(a):
    aura(a, "au", 80, 70, 70, "#ff4d3a", 0.2)
    a.ell(80, 120, 60, 6, f="#0f0b1f", s=None, op=0.3)
    fur = a.mat("hound")
    flame = a.mat("lava")
    # flame tail
    a.path("M34 64Q14 62 6 40Q16 48 22 46Q14 36 18 24Q26 40 34 42Q30 30 36 22Q40 40 42 56Z", f=flame, w=2.2)
    # back legs
    a.path("M42 80L36 112H48L56 84Z", f=a.mat("fur_black"), w=2.2)
    a.path("M100 80L102 112H114L112 80Z", f=a.mat("fur_black"), w=2.2)
    # body
    a.path("M30 68Q30 48 56 46Q86 42 112 48Q130 54 128 72Q126 90 108 92H48Q30 90 30 68Z", f=fur, w=2.8)
    a.path("M48 56Q60 50 76 52", s="#6a5a7a", w=2.6, op=0.6)
    a.path("M54 66L60 74M70 64L74 74M86 64L88 72", s="#ff8a3d", w=1.8, op=0.7)
    # flame mane along the back
    a.path("M70 50Q66 34 74 24Q76 36 82 38Q80 24 90 14Q90 30 96 32Q98 20 108 16Q104 30 110 36Q116 30 122 30Q116 40 116 52Q94 56 70 50Z",
           f=flame, w=2.2)
    a.path("M80 46Q82 38 88 34Q88 42 94 44Q98 36 104 34Q102 42 106 48Z", f="#fff0a0", s=None, op=0.85)
    # front legs
    a.path("M56 86L52 114H64L68 90Z", f=fur, w=2.2)
    a.path("M110 84L116 114H128L122 84Z", f=fur, w=2.2)
    for x in (52, 116):
        a.path("M%s 114L%s 118M%s 114L%s 118M%s 114L%s 118" % (x + 1, x, x + 5, x + 5, x + 9, x + 10), s="#ffd07a", w=1.6)
    # head
    a.path("M108 46Q110 28 126 26Q140 26 146 36L156 40Q160 46 154 50L140 54Q128 60 116 56Q108 54 108 46Z", f=fur, w=2.8)
    a.path("M114 32L110 14L124 26Z", f=fur, w=2.2)
    a.path("M126 26L132 10L138 28Z", f=fur, w=2.2)
    a.path("M140 52Q150 54 156 50L154 58Q146 62 138 58Z", f="#3a1420", w=1.8)
    a.path("M142 54L143.5 58.6L145 54.4M149 53.6L150 57.4L151 53.2", f="#ffffff", w=0.9)
    aura(a, "mouth", 148, 56, 10, "#ff8a3d", 0.6)
    a.ell(155, 42.6, 2.4, 1.8, f=OUT, s=None)
    glow_eye(a, 134, 36, 3.2, 2.4, "#ff3a3a")
    a.path("M128 32L140 34", s=OUT, w=2.4)
    # spiked collar
    a.path("M110 48Q116 62 126 60L124 66Q112 68 106 54Z", f=a.mat("crimson"), w=2)
    for x, y in ((110, 56), (116, 62), (123, 64)):
        a.poly([(x - 2.2, y), (x + 2.2, y), (x + 1, y + 6)], f=a.mat("steel"), w=1.2)


def dragon(a):
    aura(a, "au", 100, 100, 92, "#b36bff", 0.28)
    a.ell(96, 182, 66, 7, f="#0f0b1f", s=None, op=0.35)
    sk = a.mat("drake")
    memb = a.mat("ember")
    # back wing
    a.path("M78 78Q52 28 14 22Q26 38 22 50Q32 52 34 62Q44 62 46 72Q56 72 60 86Z", f=a.mat("night"), w=2.6)
    # tail
    a.path("M58 140Q24 150 14 126Q10 116 18 110Q18 126 32 132Q46 134 60 126Z", f=sk, w=2.6)
    a.poly([(12, 106), (24, 110), (14, 118)], f=a.mat("crimson"), w=1.8)
    # back legs
    a.path("M66 140L60 176H86L88 144Z", f=a.mat("shadow"), w=2.6)
    # body
    a.path("M50 118Q48 84 80 76Q114 70 130 96Q140 122 124 146Q106 160 80 156Q54 150 50 118Z", f=sk, w=3)
    # belly plates
    a.path("M100 86Q120 96 122 122Q120 142 104 152Q96 130 96 108Z", f=a.mat("gold"), w=2.2)
    for y in (100, 112, 124, 136):
        a.path("M98 %sQ110 %s 121 %s" % (y, y + 3, y - 2), s="#c0821e", w=1.4)
    # front wing (spread, amber membrane)
    a.path("M92 80Q110 20 170 8Q160 24 166 34Q150 36 152 48Q138 48 138 60Q126 58 122 72Z", f=memb, w=2.6)
    a.path("M96 78Q128 40 170 8M122 72Q138 48 166 34M108 74Q134 44 152 48", s="#7a2f3a", w=2)
    a.path("M92 80Q110 20 170 8", s=OUT, w=3)
    # neck + head
    a.path("M110 92Q118 64 132 54Q150 44 160 54Q150 56 142 66Q128 80 126 100Z", f=sk, w=2.8)
    a.path("M138 44L130 26L146 38Z", f=a.mat("bone"), w=2)
    a.path("M150 40L150 22L160 38Z", f=a.mat("bone"), w=2)
    a.path("M136 54Q136 40 152 38Q166 38 172 46L186 52Q190 56 186 60L170 64Q158 70 146 66Q136 62 136 54Z", f=sk, w=2.8)
    a.path("M168 62Q178 64 186 60L184 68Q176 72 166 68Z", f="#3a1420", w=2)
    aura(a, "fire", 184, 64, 14, "#ff8a3d", 0.7)
    a.path("M172 64L173.5 68.4L175 64.4M179 63.2L180 67L181 63", f="#ffffff", w=1)
    a.ell(184, 53.6, 2.2, 1.6, f=OUT, s=None)
    glow_eye(a, 160, 48, 3.4, 2.6, "#ff4d5e")
    a.path("M152 44L166 46", s=OUT, w=2.6)
    a.path("M142 48Q144 42 150 40", s="#b49ae0", w=2, op=0.7)
    # front legs / claws
    a.path("M112 140L118 176H140L132 140Z", f=sk, w=2.6)
    a.path("M120 176L118 182M128 176L128 182M136 176L138 182", s="#e6dcc2", w=2)
    a.path("M118 110Q134 116 136 130L144 134L138 138", f=None, s=OUT, w=7)
    a.path("M118 110Q134 116 136 130L144 134L138 138", f=None, s="#4a3480", w=4)
    a.ell(66, 96, 8, 4, f="#ffffff", s=None, op=0.2, rot=-30)


BOSSES = [
    ("boss_mid_0", 128, 128, king_slime), ("boss_final_0", 160, 160, treant),
    ("boss_mid_1", 128, 128, goblin_chief), ("boss_final_1", 176, 176, lich),
    ("boss_mid_2", 144, 144, werewolf), ("boss_final_2", 192, 192, colossus),
    ("boss_mid_3", 160, 128, hellhound), ("boss_final_3", 192, 192, dragon),
]

if __name__ == "__main__":
    for name, w, h, fn in BOSSES:
        a = Art(w, h, note="boss, facing right, pivot at bottom centre")
        fn(a)
        a.save("enemies/%s.svg" % name)
