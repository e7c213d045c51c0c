"""Lobby shell pieces: the horse shop signpost and the community invitation's emblem."""
import math

from lib import Art, OUT, rrect_path, sparkle, shine, star_pts


def horse_shop_sign():
    # 64x56 units; the game writes the caption on the board
    a = Art(128, 112, note="lobby horse shop sign 64x56 units; caption on the board")
    for x in (30, 98):
        a.path(rrect_path(x - 5, 56, 10, 54, 3), f=a.mat("wood", "lr"), w=2.4)
    a.ell(64, 108, 48, 4, f="#0f0b1f", s=None, op=0.35)
    a.path(rrect_path(8, 40, 112, 42, 9), f=a.mat("wood"), w=3)
    a.path(rrect_path(15, 46, 98, 30, 6), f=a.mat("darkleather"), s="#3b2619", w=1.6)
    for x, y in ((16, 48), (112, 48), (16, 74), (112, 74)):
        a.circ(x, y, 2.2, f=a.mat("iron"), w=1.2)
    a.path("M14 46Q18 42 30 42", s="#ffffff", w=2.2, op=0.45)
    # a horseshoe hanging over the board, open end up for luck
    shoe = "M46 8Q46 36 64 36Q82 36 82 8L73 8Q73 27 64 27Q55 27 55 8Z"
    a.path(shoe, f=a.mat("gold"), w=2.6)
    for x, y in ((50, 16), (52, 25), (78, 16), (76, 25)):
        a.circ(x, y, 1.4, f="#8a5a36", s=None)
    a.path("M64 36V40", s=OUT, w=2.4)
    shine(a, 50, 12, 2, 4, op=0.6, rot=0)
    sparkle(a, 90, 12, 5, "#ffe6a8")
    a.save("ui/sign_horse_shop.svg")


def community_banner():
    # 96x96 units: a moonlit emblem with the two speech bubbles of the community icon
    a = Art(192, 192, note="community invitation emblem 96x96 units")
    a.circ(96, 96, 88, f=a.rad("cb_sky", [(0, "#544283"), (0.7, "#271d4a"), (1, "#1a1433")]), w=4)
    a.circ(96, 96, 80, f=None, s="#ffc46b", w=2.4, op=0.8)
    for i, (x, y) in enumerate(((44, 50), (150, 58), (138, 142), (36, 128), (96, 26))):
        a.poly(star_pts(x, y, 5 if i % 2 else 3.6, 2 if i % 2 else 1.5), f="#ffe6a8", s=None, op=0.85)
    a.path("M126 36A26 26 0 1 0 150 74A20 20 0 1 1 126 36Z", f=a.mat("yellow"), w=2.4)
    a.path("M80 52H146Q158 52 158 64V96Q158 108 146 108H136L140 124L118 108H80Q68 108 68 96V64Q68 52 80 52Z",
           f=a.mat("stone"), w=3.4)
    a.path("M44 80H110Q122 80 122 92V124Q122 136 110 136H64L40 154L46 136H44Q32 136 32 124V92Q32 80 44 80Z",
           f=a.mat("amber"), w=3.4)
    for x in (56, 77, 98):
        a.circ(x, 108, 6, f=OUT, s=None)
    heart = "M112 72Q112 64 119 64Q126 64 126 72Q126 64 133 64Q140 64 140 72Q140 82 126 90Q112 82 112 72Z"
    a.path(heart, f=a.mat("crimson"), w=2.2)
    a.path("M44 88Q48 84 58 84", s="#ffffff", w=3, op=0.65)
    a.path("M80 60Q84 57 94 57", s="#ffffff", w=3, op=0.55)
    sparkle(a, 160, 134, 8, "#ffffff")
    a.save("ui/community_banner.svg")


if __name__ == "__main__":
    horse_shop_sign()
    community_banner()
