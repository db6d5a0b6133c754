#!/usr/bin/env python3
"""A plain model of the battle, played on the tables as written.  The
generator uses it to size the enemies (the strongest enemy a developing
player still beats, divided by a margin); run on its own it plays the main
line on the shipped tables to show that the curves do what the README says:
the guide's heroes win the first levels undeveloped, a steadily developing
player wins every level, and an undeveloped one is stopped early.

The model follows the battle's rules where they decide the outcome: the order
of action (position by position, the player's unit first), the target order
by column, the damage formula with its 15 % floor, critical hits as their
expected value, rage (40 for an attack, 20 for being hit, 60 for a kill, 20
for being aimed at by a skill), rage skills from SkillConfig (damage, heal,
shields), and the player's win after round 25.  Star-five skills, manuals
and lasting effects are left out, so it is a little harsh on the player.

    python3 assets/configdata/tools/battle_model.py
"""

import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_tables as g  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def table(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return list(csv.DictReader(f))


class Data:
    """The tables the model reads, loaded once they are written."""
    cards = skills = main = layouts = enemy_ids = None

    @classmethod
    def load(cls):
        cls.cards = table("CardFactorConfig.csv")
        cls.skills = table("SkillConfig.csv")
        cls.layouts = table("LevelGuaiWuSeqConfig.csv")
        cls.enemy_ids = table("LevelEnemyIDConfig.csv")
        path = os.path.join(DATA, "ZhuXianFuBenZhanLiConfig.csv")
        cls.main = table("ZhuXianFuBenZhanLiConfig.csv") if os.path.exists(path) else None


SPLIT = {1: (0.8, 1.2, 1.2), 2: (1.08, 0.85, 0.85), 3: (1.2, 0.8, 0.8), 4: (1, 1, 1), 5: (0.7, 1.25, 1.25),
         6: (1.25, 0.75, 0.75)}
COLUMN_ORDER = {0: (1, 4, 7, 2, 5, 8, 3, 6, 9), 1: (2, 5, 8, 3, 6, 9, 1, 4, 7), 2: (3, 6, 9, 1, 4, 7, 2, 5, 8)}


def damage(a, d):
    return g.damage(a.act, d.dfn, a.actlv, d.deflv) * g.crit(a.hit, a.hitdouble)


class Unit:
    def __init__(self, stats, skill, mine):
        self.__dict__.update(stats)
        self.hpmax = self.hp
        self.rage = 0
        self.skill = skill
        self.mine = mine
        self.shield = 0.0


def targets(side, kind, aimed):
    living = [p for p in sorted(side) if side[p].hp >= 1]
    if kind == 1:
        return [aimed] if aimed in living else []
    if kind == 2:
        return living
    if kind == 3:
        return [p for p in living if (p - 1) % 3 == (aimed - 1) % 3]
    if kind == 4:
        return [p for p in living if (p - 1) // 3 == (aimed - 1) // 3]
    if kind == 13:
        return [p for p in living if p >= 7]
    return []


def cast(actor, pos, own, other, aimed):
    s = Data.skills[actor.skill - 1]
    d = damage(actor, other[aimed])
    kills = 0
    for effect in (1, 2):
        kind_t = int(s["MubiaoType%d" % effect])
        kind_e = int(s["XiaoGuoType%d" % effect])
        b = float(s["XiaoGuoBu%d" % effect])
        if kind_t == 0:
            continue
        if kind_e in (2, 4, 15):
            hit = targets(other, kind_t, aimed)
            for p in hit:
                if effect == 1 and kind_t in (1, 2, 3, 4):
                    other[p].rage = min(100, other[p].rage + 20)
                amount = d + d * b / 100 if kind_e == 2 else (d * b / 100 if kind_e == 4 else other[p].hpmax * b / 100)
                if kind_e == 4:
                    d = amount
                if hurt(other[p], amount):
                    kills += 1
        elif kind_e in (1, 12):
            side = own
            picked = [min((p for p in side if side[p].hp >= 1), key=lambda p: side[p].hp / side[p].hpmax)] \
                if kind_t == 9 else targets(side, 2 if kind_t == 6 else kind_t, pos)
            for p in picked:
                u = side[p]
                u.hp = min(u.hpmax, u.hp + (d * b / 100 if kind_e == 1 else u.hpmax * b / 100))
        elif kind_e in (9, 10):
            # a shield of the next blows' worth stands in for defence and reduction up
            for p in (targets(own, 2, pos) if kind_t == 6 else [pos]):
                own[p].shield = max(own[p].shield, b / 100.0 * 0.5)
        elif kind_e == 3:
            for p in targets(own, 2, pos):
                own[p].rage = min(100, own[p].rage + b)
    return kills


def hurt(unit, amount):
    if unit.hp < 1:
        return False
    unit.hp -= amount * (1 - unit.shield)
    if unit.hp < 1:
        unit.hp = 0
        return True
    return False


def battle(mine, theirs, rounds=None):
    """True and the player's fallen count when the player wins."""
    for r in range(25):
        if rounds is not None:
            rounds[0] = r + 1
        for u in list(mine.values()) + list(theirs.values()):
            u.shield *= 0.5
        for p in range(1, 10):
            for side, other in ((mine, theirs), (theirs, mine)):
                actor = side.get(p)
                if actor is None or actor.hp < 1:
                    continue
                aimed = next((q for q in COLUMN_ORDER[(p - 1) % 3] if q in other and other[q].hp >= 1), 0)
                if not aimed:
                    return (side is mine), sum(1 for u in mine.values() if u.hp < 1)
                if actor.rage >= 100:
                    actor.rage -= 100
                    kills = cast(actor, p, side, other, aimed)
                else:
                    actor.rage = min(100, actor.rage + 40)
                    other[aimed].rage = min(100, other[aimed].rage + 20)
                    kills = 1 if hurt(other[aimed], damage(actor, other[aimed])) else 0
                actor.rage = min(100, actor.rage + 60 * kills)
    return True, sum(1 for u in mine.values() if u.hp < 1)


# The heroes a new player fields, in the order the guides hand them out, and
# the positions they take.
LINEUP = [(17, 1), (2, 2), (1, 3), (3, 4), (6, 5), (5, 6)]
GUIDE_STARS = {17: 2, 2: 3, 1: 2, 3: 2}


def factors(cid):
    c = Data.cards[cid - 1]
    return dict(act=float(c["Act"]), dfn=float(c["Def"]), hp=float(c["Hp"]), actlv=int(c["ActLv"]),
                deflv=int(c["DefLv"]), hit=int(c["Hit"]), hitdouble=int(c["HitDouble"]))


def my_side(player_level, developed, rebirths=0, earned=False):
    side = {}
    d = g.development(player_level, rebirths, earned)
    for cid, pos in LINEUP[:g.lineup_size(player_level, rebirths)]:
        star = GUIDE_STARS.get(cid, 1)
        if developed:
            # the guide's stars and the stars the development adds
            stats = g.hero_stats(factors(cid), player_level, min(7, star + d["star"] - 2), d["grade"],
                                 d["equip_level"], d["equip_grade"], d["skill_level"], d["meridian"],
                                 d["fraction"])
        else:
            stats = g.hero_stats(factors(cid), 1, star, 0, 0, 0, 0, 0, 0.0)
        side[pos] = Unit(stats, cid, True)
    return side


def enemy_side(z, level, layout, lineup):
    """The six enemies of a line-up at target power z; `level` sets their
    penetration and reduction."""
    side, n = {}, 0
    for p in range(1, 10):
        cls = int(Data.layouts[p - 1]["SeqNo%d" % layout])
        if cls <= 0:
            continue
        n += 1
        row = ((lineup - 1) * 6 + n - 1) % len(Data.enemy_ids)
        cid = int(Data.enemy_ids[row]["ID"])
        a, d, h = SPLIT[cls]
        lv = int(level * 0.2 + 5)
        side[p] = Unit(dict(act=int(z * a * 0.1), dfn=int(z * d * 0.1), hp=int(z * h / 2.6), actlv=lv, deflv=lv,
                            hit=10, hitdouble=150), int(Data.cards[cid - 1]["SkillID1"]), False)
    return side


def strongest_beaten(player_level, level, layout, lineup, developed=True, rebirths=0, earned=False):
    """The largest target power whose line-up the player still beats."""
    lo, hi = 1.0, 1e9
    for _ in range(40):
        mid = (lo * hi) ** 0.5
        won, _ = battle(my_side(player_level, developed, rebirths, earned), enemy_side(mid, level, layout, lineup))
        if won:
            lo = mid
        else:
            hi = mid
        if hi / lo < 1.01:
            break
    return lo


BEAST_SPLIT = {1: (1 / 15.0, 1.2 / 15.0, 4.5), 2: (1.2 / 15.0, 1.5 / 15.0, 3.0), 3: (1.5 / 15.0, 1.0 / 15.0, 3.6),
               4: (1.2 / 15.0, 1.2 / 15.0, 3.3)}


def daily_share(player_level, beast, difficulty, z):
    """Share of the daily beast's life the expected team takes (the reward
    scales with it), and the rounds it needs when it fells the beast."""
    a, d, h = BEAST_SPLIT[beast]
    level = 7 * (beast - 1) + difficulty
    boss = Unit(dict(act=int(z * a), dfn=int(z * d), hp=int(z * h), actlv=level + 10, deflv=level + 10, hit=10,
                     hitdouble=150), 71, False)
    mine = my_side(player_level, True)
    rounds = [0]

    def counting(side_a, side_b):
        return battle(side_a, side_b, rounds)

    counting(mine, {5: boss})
    return 1 - max(0, boss.hp) / boss.hpmax, rounds[0]


def main_line_z(level):
    return float(Data.main[level - 1]["ZhanLi"])


def main():
    Data.load()
    print("main line, the steadily developing player (level before the fight):")
    worst = None
    for n in range(1, 751):
        p = g.fight_hero_level(n)
        won, fallen = battle(my_side(p, True), enemy_side(main_line_z(n), n, (n % 10) or 10, n))
        if n in (1, 2, 3, 5, 10, 15, 30, 45, 60, 100, 150, 200, 300, 400, 500, 600, 700, 750) or not won:
            print("  level %3d  H%-3d  %s  %d fallen" % (n, p, "won " if won else "LOST", fallen))
        if not won and worst is None:
            worst = n
    print("  first loss: %s" % worst)
    print("daily beasts: share of the beast's life the expected team takes at its design level:")
    daily = table("RiChangFuBenZhanLi.csv")
    gates = (25, 35, 50, 70)
    for beast, col in enumerate(("XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"), 1):
        cells = []
        for k in range(1, 8):
            share, rounds = daily_share(gates[beast - 1] + 15 * (k - 1), beast, k, float(daily[k - 1][col]))
            cells.append("%3.0f%%/%-2d" % (100 * share, rounds))
        print("  %s  %s" % (col, " ".join(cells)))
    print("undeveloped guide heroes (level 1, stars as handed out):")
    for n in range(1, 61):
        p = g.fight_hero_level(n)
        won, fallen = battle(my_side(p, False), enemy_side(main_line_z(n), n, (n % 10) or 10, n))
        if not won:
            print("  first loss at main-line level %d (heroes at level %d)" % (n, p))
            break
        if n in (1, 2, 5, 10, 15):
            print("  level %3d won, %d fallen" % (n, fallen))


if __name__ == "__main__":
    main()
