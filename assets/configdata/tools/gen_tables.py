#!/usr/bin/env python3
"""Writes every configuration table of the game into assets/configdata/.

The game never runs this; it reads the CSV files it writes.  A balance
change is one edit here and a re-run:  python3 assets/configdata/tools/gen_tables.py
The intent behind the curves is written down in ../README.md.

Every table starts with a column "Index" holding the row id, a column the game
never reads, so that no read title is ever the first one of a file.  Lines end
in a bare line feed and there is no byte-order mark.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts  # noqa: E402
import battle_model  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

HERO_IDS = list(range(1, 29)) + list(range(50, 75))
ENEMY_ONLY_IDS = list(range(29, 50))
APTITUDES = (80, 85, 90, 95, 100)
MAX_LEVEL = 300
TOP_MERIDIAN = 104  # 8 levels a title, 13 titles after the first


def fmt(v):
    if isinstance(v, float):
        text = ("%.4f" % v).rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(v)


def cell(v):
    text = fmt(v)
    if "," in text or '"' in text:
        raise ValueError("cell holds a separator or quote: %r" % text)
    return text


WRITTEN = {}


def write(name, titles, rows):
    """rows: list of lists in title order, without the Index column."""
    lines = [",".join(["Index"] + titles)]
    for i, row in enumerate(rows, start=1):
        if len(row) != len(titles):
            raise ValueError("%s row %d has %d cells for %d titles" % (name, i, len(row), len(titles)))
        lines.append(",".join([str(i)] + [cell(v) for v in row]))
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    WRITTEN[name] = rows


# ---------------------------------------------------------------- hero growth

def level_factor(level):
    """Attack of a hero of growth 1.0 at a level; defence is 0.6 and life 8
    times of it.  Quadratic through the first two hundred levels, with a cubic
    term that carries the reborn levels up to 300 into the tower's last floors."""
    return 40 + 10 * level + 0.08 * level ** 2 + 0.0008 * level ** 3


STAR_FLAT = (0, 20, 60, 150, 300, 500, 800)
STAR_ADD = (0.0, 0.1, 0.25, 0.45, 0.7, 1.0, 1.4)


def grade_factor(grade):
    return 30 * grade + 8 * grade ** 2 if grade > 0 else 0


def equip_level_buff(level):
    return 8 * level + 0.1 * level ** 2 if level > 0 else 0


def equip_grade_buff(grade):
    return 40 * grade + 10 * grade ** 2 if grade > 0 else 0


def meridian_buff(level):
    return 10 * level + 0.5 * level ** 2 if level > 0 else 0


def passive_star2(level):
    return 2 * level + 0.02 * level ** 2


CLASS_SHAPE = {1: (0.85, 1.25, 1.2), 2: (1.1, 0.9, 0.95), 3: (1.25, 0.8, 0.85), 4: (1.0, 1.0, 1.05)}
APTITUDE_GROWTH = {80: 1.0, 85: 1.1, 90: 1.2, 95: 1.35, 100: 1.5}


def card_row(card):
    name, cls, apt = texts.CARDS[card]
    g = APTITUDE_GROWTH[apt]
    sa, sd, sh = CLASS_SHAPE[cls]
    rank = APTITUDES.index(apt)
    act, dfn, hp = round(g * sa, 2), round(g * sd, 2), round(g * sh, 2)
    actlv = {1: 6, 2: 12, 3: 18, 4: 8}[cls] + 2 * rank
    deflv = {1: 18, 2: 10, 3: 6, 4: 12}[cls] + 2 * rank
    hit = {1: 6, 2: 10, 3: 18, 4: 8}[cls] + rank
    hitdouble = {1: 150, 2: 165, 3: 185, 4: 155}[cls] + 3 * rank
    caiyun = 3 + rank if cls == 4 else (1 if card % 5 == 0 else 0)
    qiyuan = 2 + rank if cls == 4 and card % 2 == 0 else (1 if card % 7 == 0 else 0)
    jingyan = 2 + rank if cls == 4 and card % 2 == 1 else (1 if card % 3 == 0 else 0)
    return dict(name=name, cls=cls, apt=apt, act=act, dfn=dfn, hp=hp, actlv=actlv, deflv=deflv,
                hit=hit, hitdouble=hitdouble, caiyun=caiyun, qiyuan=qiyuan, jingyan=jingyan)


def hero_stats(c, level, star, grade, equip_level, equip_grade, skill_level, meridian, fraction):
    """Attributes of a hero with factors c, the way the card attribute map
    builds them (sect, rebirth, artifact and fortune bonuses folded into one
    fraction)."""
    lf = level_factor(level)
    b2 = passive_star2(skill_level) * c["act"] if skill_level else 0
    b3 = 0.6 * passive_star2(skill_level) * c["dfn"] if skill_level else 0
    b4 = 8 * passive_star2(skill_level) * c["hp"] if skill_level else 0
    add = STAR_ADD[star - 1]
    act = (lf * c["act"] * (1 + add) + grade_factor(grade) * c["act"] + STAR_FLAT[star - 1] * c["act"] + b2)
    dfn = (0.6 * lf * c["dfn"] * (1 + add) + 0.6 * grade_factor(grade) * c["dfn"]
           + 0.6 * STAR_FLAT[star - 1] * c["dfn"] + b3)
    hp = (8 * lf * c["hp"] * (1 + add) + 8 * grade_factor(grade) * c["hp"] + 8 * STAR_FLAT[star - 1] * c["hp"] + b4)
    act = act * (1 + fraction) + equip_level_buff(equip_level) + equip_grade_buff(equip_grade) + meridian_buff(meridian)
    dfn = (dfn * (1 + fraction) + 0.6 * (equip_level_buff(equip_level) + equip_grade_buff(equip_grade))
           + 0.6 * meridian_buff(meridian))
    hp = hp * (1 + fraction) + 8 * (equip_level_buff(equip_level) + equip_grade_buff(equip_grade)) + 8 * meridian_buff(
        meridian)
    actlv = c["actlv"] + (0.05 * skill_level * c["actlv"] * 0.1)
    deflv = c["deflv"] + (0.05 * skill_level * c["deflv"] * 0.1)
    return dict(act=act, dfn=dfn, hp=hp, actlv=actlv, deflv=deflv, hit=c["hit"], hitdouble=c["hitdouble"])


# The "typical hero" of the balance model: aptitude 90, neither guard nor
# assassin, so the curves do not lean on one class.
TYPICAL = dict(act=1.2, dfn=1.2, hp=1.2, actlv=14, deflv=14, hit=12, hitdouble=165)


def lineup_size(player_level, rebirths=0):
    if rebirths > 0 or player_level >= 35:
        return 6
    if player_level >= 20:
        return 5
    if player_level >= 13:
        return 4
    if player_level >= 2:
        return 3
    return 2


def planned_development(p, rebirths=0):
    """What a player who spends its income steadily was planned to hold at a
    level: heroes fed to the protagonist's level, a star every 35 levels from
    the two stars the guide hands out, a grade every six levels from level 5,
    equipment from level 6 with a grade every fifteen levels (its level
    capped by the grade), star skills and meridians close behind, sect skills
    at about a third of the level.  The first three chapters and the other
    modes are still sized on this plan."""
    star = min(7, 2 + p // 35 + (rebirths // 10))
    grade = min(20, p // 6) if p >= 5 else 0
    # An equipment grade costs (g + 1) x 10000 silver besides its materials,
    # and a piece's level stays within ten per grade until grade 20.
    equip_grade = min(20, p // 15) if p >= 15 else 0
    equip_level = min(p, 10 * (equip_grade + 1)) if p >= 6 else 0
    skill_level = int(0.7 * p) if p >= 8 else 0
    meridian = min(104, int(0.9 * p)) if p >= 15 else 0
    sect = min(500, 0.3 * p + 4.8 * rebirths)
    fraction = sect * 0.01 + 0.1 * rebirths + (0.05 if p >= 60 else 0)
    return dict(star=star, grade=grade, equip_level=equip_level, equip_grade=equip_grade,
                skill_level=min(skill_level, 300), meridian=meridian, fraction=fraction)


MERIDIAN_TOP = 104


def meridian_piece_cost(step):
    return 8 + (step - 1) // 3


def book_pieces(chapters):
    """Book pieces paid by the first clears of main-line chapters 1..chapters."""
    return sum(10 + 2 * (c - 1) for c in range(1, min(chapters, 50) + 1))


def meridian_for_pieces(pieces):
    step, spent = 0, 0
    while step < MERIDIAN_TOP and spent + meridian_piece_cost(step + 1) <= pieces:
        step += 1
        spent += meridian_piece_cost(step)
    return step


# The simulated player's equipment, its level and grade averaged over the
# heroes of its line-up, on the day it first reaches a main-line level: the
# mean of seeds 1-3 in runs of 60 days on the tables before the model held
# it, where it sweeps the elite levels whose scrolls and the main-line
# levels whose gems its next grades lack (src/sim/SimEliteSweeps.cpp); on
# today's tables it stands within a few tenths of a grade of it.  Between
# the points it runs straight.
EARNED_EQUIPMENT = ((1, 0, 0.0), (15, 20, 1.0), (100, 20, 1.4), (150, 24, 2.3), (200, 28, 2.7), (300, 31.5, 3.3),
                    (400, 37, 4.2), (500, 37, 4.3), (600, 39, 4.6), (700, 40.5, 4.9), (750, 45, 5.5))


def earned_equipment(n):
    """(level, grade) of the simulated player's equipment at main-line level n."""
    for (a, la, ga), (b, lb, gb) in zip(EARNED_EQUIPMENT, EARNED_EQUIPMENT[1:]):
        if n <= b:
            t = max(0.0, (n - a) / float(b - a))
            return la + (lb - la) * t, ga + (gb - ga) * t
    return EARNED_EQUIPMENT[-1][1:]


def earned_development(p):
    """What the simulated player (src/sim/PlayerSimulator.cpp) really holds
    at protagonist level p, playing every day with only what it earned: its
    heroes at its level with their star skills close behind, stars and grades
    slow (the fragments of a free player and the gems of the level bands it
    passes), equipment as the simulated player holds it at the main-line
    level the model's player fights (EARNED_EQUIPMENT: the elite line's
    scrolls come slowly, a grade every 160 levels or so), meridians as
    far as the book pieces of the chapters won pay, and no sect skills."""
    reached = main_line_level_reached(p)
    chapters = (reached - 1) // 15
    equip_level, equip_grade = earned_equipment(reached)
    return dict(star=min(7, 2 + max(0, p - 30) // 45), grade=min(20, 1 + p // 35) if p >= 5 else 0,
                equip_level=min(p, equip_level), equip_grade=equip_grade,
                skill_level=min(int(0.9 * p), 300) if p >= 8 else 0,
                meridian=min(int(0.9 * p), meridian_for_pieces(book_pieces(chapters))), fraction=0.0)


def development(p, rebirths=0, earned=False):
    return earned_development(p) if earned and rebirths == 0 else planned_development(p, rebirths)


def expected_hero(player_level, rebirths=0, earned=False):
    """The typical hero of a player at a protagonist level (see development)."""
    p = player_level
    d = development(p, rebirths, earned)
    return hero_stats(TYPICAL, min(p, MAX_LEVEL), d["star"], d["grade"], d["equip_level"], d["equip_grade"],
                      d["skill_level"], d["meridian"], d["fraction"])


def team_power(player_level, earned=False):
    """The displayed power of the model's line-up (the card power formula)."""
    h = expected_hero(player_level, earned=earned)
    hero = 5 * h["act"] + 2.5 * h["dfn"] + h["hp"] + 0.05 * h["act"] * (h["actlv"] + h["hit"]) + 0.05 * h["dfn"] * h[
        "deflv"]
    return lineup_size(player_level) * hero


def damage(act, dfn, actlv, deflv):
    a = (act - 0.6 * dfn) * (1 + actlv * 0.01 - deflv * 0.01)
    if a <= act * 0.15 or act <= 0.6 * dfn or deflv * 0.01 >= 1 + actlv * 0.01:
        return act * 0.15
    return a


def crit(hit, hitdouble):
    return 1 + min(hit, 100) / 100.0 * (hitdouble / 100.0 - 1)


SKILL_FACTOR = 1.3  # rage skills and star-five skills on top of normal attacks


def enemy_unit(z, level):
    """Average of the six enemy classes, as the enemy attribute map splits a
    target power."""
    lv = level * 0.2 + 5
    return dict(act=z * 1.005 * 0.1, dfn=z * 0.958 * 0.1, hp=z * 0.958 / 2.6, actlv=lv, deflv=lv, hit=10,
                hitdouble=150)


def advantage(hero, n_heroes, z, level, n_enemies=6):
    """Square-law fighting strength of the player's side over the enemy's:
    (sum of damage per round) x (sum of life) on each side."""
    e = enemy_unit(z, level)
    d_h = damage(hero["act"], e["dfn"], hero["actlv"], e["deflv"]) * crit(hero["hit"], hero["hitdouble"])
    d_e = damage(e["act"], hero["dfn"], e["actlv"], hero["deflv"]) * crit(e["hit"], e["hitdouble"])
    mine = (n_heroes * d_h * SKILL_FACTOR) * (n_heroes * hero["hp"])
    theirs = (n_enemies * d_e * SKILL_FACTOR) * (n_enemies * e["hp"])
    return mine / theirs


def solve_z(hero, n_heroes, level, target, n_enemies=6):
    """The target power at which the player's side holds `target` times the
    enemy's fighting strength (bisection on a log scale)."""
    lo, hi = 1.0, 1e10
    for _ in range(200):
        mid = math.sqrt(lo * hi)
        if advantage(hero, n_heroes, mid, level, n_enemies) > target:
            lo = mid
        else:
            hi = mid
    return lo


# ------------------------------------------------------------ player progress

def player_next_exp(level):
    # The first ten levels are short so that the early guides find the
    # protagonist at the level their feature needs: level 5 at the fifth
    # main-line win (grade-up guide), 6 at the sixth (equipment), 11 before
    # the eighteenth (star-up guide).
    early = (50, 55, 60, 65, 70, 100, 120, 140, 160, 180)
    if level <= 10:
        return early[level - 1]
    d = level - 10
    # The last twenty levels before the cap ask up to twice as much (and the
    # levels of the rebirths past it twice): the sweeps, the tower and the
    # daily modes brought the protagonist to 200 a chapter before the last.
    top = 1.0 + min(1.0, max(0, level - CAP_CLIMB_FROM) / 20.0)
    return round((180 + 25 * d + 1.8 * d * d) * top)


CAP_CLIMB_FROM = 180


PLAYER_SUM = []
_s = 0
for _l in range(1, MAX_LEVEL + 1):
    _s += player_next_exp(_l)
    PLAYER_SUM.append(_s)


def level_for_exp(exp, cap=200):
    level = 1
    while level < cap and exp >= PLAYER_SUM[level - 1]:
        level += 1
    return level


def first_clear_exp(n):
    return sum(i + 50 for i in range(1, n + 1))


def first_hour_share(n):
    """What replays, sweeps and the chores add to the first clears' experience
    early on: a third more by chapter 2, growing to three times by level 150."""
    return 1.0 + 2.0 * min(1.0, max(0.0, (n - 18) / 132.0))


# The protagonist's experience over the first clears' when it first clears a
# main-line level, from chapter 4's last level on (before it, the first hour's
# guides set the levels).  The simulated player (seed 1) shows it: the sweeps,
# the tower's floors, the crawl and the daily chores pay some twenty times the
# first clears through the middle of the line, less where it passes many
# levels a day near the end, and the protagonist reaches the level cap in the
# last chapter.  Between the points it runs straight.
EXP_OVER_FIRST_CLEARS = ((100, 11.0), (150, 20.0), (500, 21.0), (735, 15.0), (750, 16.5))


def exp_over_first_clears(n):
    if n <= 46:
        return first_hour_share(n)
    points = ((46, first_hour_share(46)),) + EXP_OVER_FIRST_CLEARS
    for (a, fa), (b, fb) in zip(points, points[1:]):
        if n <= b:
            return fa + (fb - fa) * (n - a) / float(b - a)
    return points[-1][1]


def main_line_exp(n):
    """Experience the protagonist holds when it first clears main-line level n."""
    return first_clear_exp(n) * exp_over_first_clears(n)


def main_line_player_level(n):
    return level_for_exp(main_line_exp(n))


def fight_player_level(n):
    """The protagonist's level when it first fights main-line level n."""
    return level_for_exp(main_line_exp(n - 1)) if n > 1 else 1


def fight_hero_level(n):
    """The level of the heroes the player fields when it first fights
    main-line level n, which the enemies are sized on.  They level on the
    pills and silver a free player earns, which hold them well below the
    protagonist: at about the level the first clears with the first hour's
    share would give the protagonist (the same level up to chapter 4)."""
    return level_for_exp(first_clear_exp(n - 1) * first_hour_share(n - 1)) if n > 1 else 1


_REACHED = {}


def main_line_level_reached(p):
    """The main-line level the model's player fights with its heroes at level p."""
    if p not in _REACHED:
        _REACHED[p] = next((n for n in range(1, 751) if fight_hero_level(n) >= p), 751)
    return _REACHED[p]


# ---------------------------------------------------------------- the tables

def main():
    random.seed(20171101)
    cards = {cid: card_row(cid) for cid in range(1, 75)}

    # Heroes.  Rage skill of card i is skill i, its star-five skill 74 + i.
    rows = []
    for cid in range(1, 75):
        c = cards[cid]
        rows.append([c["name"], c["cls"], c["apt"], c["act"], c["dfn"], c["hp"], c["actlv"], c["deflv"], c["hit"],
                     c["hitdouble"], c["caiyun"], c["qiyuan"], c["jingyan"], cid, 74 + cid, "xiakeyin%d" % cid])
    write("CardFactorConfig.csv",
          ["CardName", "ZhiYe", "CardColorID", "Act", "Def", "Hp", "ActLv", "DefLv", "Hit", "HitDouble", "CaiYun",
           "Qiyuan", "Jingyan", "SkillID1", "SkillID2", "YinXiao"], rows)

    write("CardLevelFactorConfig.csv", ["Act", "Def", "Hp"],
          [[round(level_factor(l)), round(0.6 * level_factor(l)), round(8 * level_factor(l))]
           for l in range(1, MAX_LEVEL + 1)])

    rows, total = [], 0
    for l in range(1, MAX_LEVEL + 1):
        nxt = 4 * l * l + 100 * l + 200
        total += nxt
        rows.append([nxt, total])
    write("CardLevelUpExpConfig.csv", ["NextExp", "SumExp"], rows)

    write("CardColorFactorConfig.csv", ["Act", "Def", "Hp"],
          [[grade_factor(g), round(0.6 * grade_factor(g)), 8 * grade_factor(g)] for g in range(1, 21)])

    write("CardStarFactorConfig.csv", ["Act", "Def", "Hp", "ActAdd", "DefAdd", "HpAdd"],
          [[STAR_FLAT[s], round(0.6 * STAR_FLAT[s]), 8 * STAR_FLAT[s], STAR_ADD[s], STAR_ADD[s], STAR_ADD[s]]
           for s in range(7)])

    write("PlayerLevelUpExpConfig.csv", ["NextExp", "SumExp"],
          [[player_next_exp(l), PLAYER_SUM[l - 1]] for l in range(1, MAX_LEVEL + 1)])

    # Fragments to reach each star, cumulative; row 1 is the recruit price and
    # what a duplicate card is worth.  Row 3 never exceeds twice row 2, so a
    # hero given again at two stars can always take its third.
    # The early stars are cheap: every fragment of a star-up also costs 2000
    # silver, and the guide's star-up of hero 1 (two stars to three) is
    # charged whether the player holds the silver or not.
    star_cost = {80: (10, 15, 25, 45, 75, 120, 180), 85: (15, 22, 35, 60, 100, 160, 240),
                 90: (20, 30, 45, 75, 120, 190, 280), 95: (30, 40, 55, 90, 145, 225, 330),
                 100: (40, 52, 70, 110, 175, 270, 400)}
    write("CardStarLevelUpCostConfig.csv", [str(a) for a in APTITUDES],
          [[star_cost[a][s] for a in APTITUDES] for s in range(7)])

    write("CardPinJieLevelUpCost.csv", ["CostBaoshi", "CostDan"],
          [[3 + (g - 1) // 2, 10 + 8 * (g - 1) + (g - 1) ** 2] for g in range(1, 21)])

    write("OneFiveSkillLevelFactorConfig.csv", ["ReHp", "SkillShang", "SkillDef", "SkillAck", "ChuFa"],
          [[round(15 * l + 0.3 * l * l), round(10 * l + 0.25 * l * l), round(3 * l + 0.05 * l * l),
            round(4 * l + 0.06 * l * l), round(0.1 * l, 1)] for l in range(1, MAX_LEVEL + 1)])

    write("OtherSkillLevelFactorConfig.csv", ["Star2", "Star3", "Star4", "Star6", "Star7"],
          [[round(passive_star2(l), 2), round(0.6 * passive_star2(l), 2), round(8 * passive_star2(l), 2),
            round(0.05 * l, 2), round(0.05 * l, 2)] for l in range(1, MAX_LEVEL + 1)])

    # Gems and scrolls: tier t (0-19) owns rows 3t+1..3t+3, kinds 1-3, level t+1.
    write("ShenJieBaoShiConfig.csv", ["BaoShiLeibieID", "BaoColor"], [[k, t + 1] for t in range(20) for k in (1, 2, 3)])
    write("ShenJieJuanZhouConfig.csv", ["JuanLeibieID", "BaoColor"], [[k, t + 1] for t in range(20) for k in (1, 2, 3)])

    write_skills(cards)

    slot_weight = (("Wu", 1.0), ("Mao", 0.9), ("Yi", 0.95), ("Xie", 0.85))
    write("ZhuangBeiQiangHuaCost.csv", [s for s, _ in slot_weight],
          [[round((20 + 5 * (l - 1) + 0.2 * (l - 1) ** 2) * w) for _, w in slot_weight] for l in range(1, MAX_LEVEL + 1)])
    write("ZhuangBeiLeveUpBuff.csv", ["Wu", "Mao", "Yi", "Xie"],
          [[round(equip_level_buff(l)), round(4 * equip_level_buff(l)), round(0.6 * equip_level_buff(l)),
            round(4 * equip_level_buff(l))] for l in range(1, MAX_LEVEL + 1)])
    write("ZhuangBeiPinJieBuff.csv", ["Wu", "Mao", "Yi", "Xie"],
          [[equip_grade_buff(g), 4 * equip_grade_buff(g), round(0.6 * equip_grade_buff(g)), 4 * equip_grade_buff(g)]
           for g in range(1, 21)])
    write("PinJieLevelUpCost.csv", ["CostBao", "CostJuan"], [[2 + (g - 1) // 2, 2 + (g - 1) // 2] for g in range(1, 21)])

    write_vip()

    # Meridian level L reads bonus row L, and row L + 1 prices the step to it;
    # the highest title starts at level 104, the top, so no row lies past it
    # (a price there would light the meridian red dot for a step refused).
    write("TianShuXiaoGuo.csv", ["Act", "Def", "Hp"],
          [[round(meridian_buff(l)), round(0.6 * meridian_buff(l)), round(8 * meridian_buff(l))]
           for l in range(1, TOP_MERIDIAN + 1)])
    write("TianShuXiaoHao.csv", ["TianCost", "Yin"],
          [[8 + (r - 1) // 3, round(500 + 400 * (r - 1) + 30 * (r - 1) ** 2)] for r in range(1, TOP_MERIDIAN + 1)])
    write("TianShuChanChu.csv", ["TianGet"], [[10 + 2 * (c - 1)] for c in range(1, 51)])

    write_collections()
    write_campaign(cards)
    write_trials()
    write_dungeon()
    write_events()

    report()


# ----------------------------------------------------------------- skills

RAGE_TEMPLATES = {
    # class: list of (MubiaoType1, XiaoGuoType1, XiaoGuoBu1, BuffTime1, Mubiao2, Type2, Bu2, Time2, LevelUpID,
    #                 XiShu, text); the text follows one of the template's openers, and its one placeholder
    #                 takes the level bonus
    1: [(1, 2, 60, 0, 5, 10, 30, 2, 2, 1.0, "对敌方单体造成1.6倍伤害+%d，自身防御提升30%%，持续2回合"),
        (3, 2, 20, 0, 5, 9, 15, 2, 2, 0.8, "敌方一列每人受到1.2倍伤害+%d，自身免伤提升15点，持续2回合"),
        (1, 2, 50, 0, 2, 14, 20, 0, 2, 0.9, "对敌方单体造成1.5倍伤害+%d，敌方全体怒气减少20")],
    2: [(4, 2, 10, 0, 0, 0, 0, 0, 2, 0.9, "敌方一排每人受到1.1倍伤害+%d"),
        (3, 2, 15, 0, 3, 6, 15, 2, 2, 0.8, "敌方一列每人受到1.15倍伤害+%d，防御降低15%%，持续2回合"),
        (2, 4, 80, 0, 0, 0, 0, 0, 2, 0.7, "遍袭敌方全体，首个目标受到80%%伤害+%d，其后每人递减20%%")],
    3: [(1, 2, 120, 0, 5, 13, 15, 2, 2, 1.2, "对敌方单体造成2.2倍伤害+%d，自身暴击率提升15%%，持续2回合"),
        (1, 2, 100, 0, 1, 15, 6, 2, 2, 1.1, "对敌方单体造成2倍伤害+%d，使其中毒2回合，每回合损失6%%生命上限"),
        (13, 2, 40, 0, 0, 0, 0, 0, 2, 1.0, "敌方后排每人受到1.4倍伤害+%d")],
    4: [(6, 12, 12, 0, 2, 16, 10, 1, 1, 0.8, "己方全体恢复12%%生命上限+%d，敌方全体攻击降低10%%，持续1回合"),
        (9, 12, 30, 0, 6, 3, 20, 0, 1, 1.0, "己方生命最低者恢复30%%生命上限+%d，己方全体怒气增加20"),
        (6, 10, 15, 2, 0, 0, 0, 0, 3, 0.8, "己方全体防御提升15%%+%d，持续2回合")],
}

STAR5_TEMPLATES = {
    # (ChuFa, ChuFaBu, Mubiao1, Type1, Bu1, Time1, Mubiao2, Type2, Bu2, Time2, LevelUpID, XiShu, text)
    1: [(6, 25, 1, 2, 30, 0, 0, 0, 0, 0, 7, 1.0, "受到攻击后有%.1f%%的几率反击，对出手者造成1.3倍伤害"),
        (5, 40, 5, 10, 50, 2, 5, 9, 20, 2, 3, 1.0, "自身生命低于40%%时以此代替普攻，防御提升50%%+%d，免伤提升20点，持续2回合"),
        (13, 3, 6, 10, 20, 2, 0, 0, 0, 0, 3, 0.8, "从第3回合起以此代替普攻，己方全体防御提升20%%+%d，持续2回合")],
    2: [(2, 20, 4, 2, 20, 0, 0, 0, 0, 0, 7, 1.0, "出手时有%.1f%%的几率以剑阵代替普攻，对敌方一排造成1.2倍伤害"),
        (14, 20, 2, 4, 60, 0, 0, 0, 0, 0, 7, 0.9, "出手时有%.1f%%的几率先发剑气遍袭敌方全体，伤害逐个递减40%%，随后照常普攻"),
        (11, 30, 2, 14, 25, 0, 0, 0, 0, 0, 7, 1.0, "施展怒气技能后有%.1f%%的几率震荡敌方全体，使其怒气减少25")],
    3: [(3, 30, 2, 2, 0, 0, 0, 0, 0, 0, 7, 1.2, "击倒敌人后有%.1f%%的几率乘势追击，对敌方全体各造成一次伤害"),
        (4, 30, 1, 2, 150, 0, 0, 0, 0, 0, 2, 1.0, "目标生命低于30%%时以此代替普攻，造成2.5倍伤害+%d"),
        (8, 40, 1, 2, 100, 0, 5, 7, 20, 2, 7, 1.0, "本次出手已有暴击时有%.1f%%的几率连击，造成2倍伤害，自身暴击伤害提升20%%")],
    4: [(9, 0, 6, 12, 15, 0, 6, 3, 30, 0, 1, 0.8, "首回合以此代替普攻，己方全体恢复15%%生命上限+%d，怒气增加30"),
        (2, 20, 9, 12, 25, 0, 0, 0, 0, 0, 7, 1.0, "出手时有%.1f%%的几率代替普攻，为己方生命最低者恢复25%%生命上限"),
        (13, 4, 6, 9, 10, 2, 6, 13, 10, 2, 4, 0.6, "从第4回合起以此代替普攻，己方全体免伤提升10点+%d，暴击率提升10%%，持续2回合")],
}


def rage_text(cls, kind, nth):
    """The text of the nth card (in card order) holding template `kind` of its class."""
    openers = texts.RAGE_OPENERS[(cls, kind)]
    return openers[nth % len(openers)] + "，" + RAGE_TEMPLATES[cls][kind][10]


def write_skills(cards):
    rows, seen = [], {}
    for cid in range(1, 75):
        c = cards[cid]
        kind = cid % 3
        t = RAGE_TEMPLATES[c["cls"]][kind]
        nth = seen.get((c["cls"], kind), 0)
        seen[(c["cls"], kind)] = nth + 1
        name = texts.RAGE_WORDS[cid] + texts.RAGE_ENDINGS[c["cls"]][kind]
        rows.append([1, 0, t[0], t[4], t[1], t[5], t[2], t[6], t[3], t[7], t[8], t[9], name,
                     rage_text(c["cls"], kind, nth), "jineng%d" % (1 + (cid % 8))])
    for cid in range(1, 75):
        c = cards[cid]
        t = STAR5_TEMPLATES[c["cls"]][(cid // 3) % 3]
        name = texts.STAR5_WORDS[cid] + texts.STAR5_ENDINGS[c["cls"]][(cid // 3) % 3]
        rows.append([t[0], t[1], t[2], t[6], t[3], t[7], t[4], t[8], t[5], t[9], t[10], t[11], name, t[12],
                     "jineng%d" % (1 + (cid % 8))])
    write("SkillConfig.csv",
          ["ChuFa", "ChuFaBu", "MubiaoType1", "MubiaoType2", "XiaoGuoType1", "XiaoGuoType2", "XiaoGuoBu1",
           "XiaoGuoBu2", "BuffTime1", "BuffTime2", "SkillLevelUpID", "SkillLevelUpXiShu", "SkillName", "SkillDes0",
           "YinXiao"], rows)
    write("SkillLevelUpCost.csv", ["Star%d" % n for n in range(1, 8)],
          [[round((20 + 3 * (k - 1) + 0.2 * (k - 1) ** 2) * (1.2 if n in (1, 5) else 1.0)) for n in range(1, 8)]
           for k in range(1, MAX_LEVEL + 1)])


# -------------------------------------------------------------------- VIP

def write_vip():
    exp = (0, 100, 300, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000)
    from_level = lambda v, k: 1 if v >= k else 0  # noqa: E731
    rows = []
    for v in range(11):
        rows.append([exp[v], 1 + v if v < 10 else 12, 1 + v if v < 10 else 12, 1 + v // 2, 2 + v // 2 if v < 10 else -1,
                     2 + v // 2, 2 + (v * 8) // 10, 2 + (v * 4) // 10, 1 + v // 3, 3 + 2 * v,
                     from_level(v, 2), from_level(v, 3), from_level(v, 1), from_level(v, 2), from_level(v, 4),
                     from_level(v, 3), from_level(v, 3), from_level(v, 3), from_level(v, 4), from_level(v, 5)])
    write("VIPConfig.csv",
          ["VIPExp", "Tili", "Yinliang", "BuyJingying", "BuyJinengdian", "ZhanQiju", "ZhanRichang", "ZhanDixiacheng",
           "ZhanXiangYang", "YaoQianShu", "TenPutong", "TenJingying", "JumpPutong", "JumpJingying", "JumpQiju",
           "JumpRichang", "SaoQiju", "SaoDixiacheng", "SaoXiangyang", "XunDixiacheng"], rows)
    write("VIPLiBaoConfig.csv", ["YuanBao", "Yinliang", "Shengjiedan", "SuiPian"],
          [[0 if v == 0 else 20 * v, 1 + v, 10 + 10 * v, 5 * v] for v in range(11)])


# ------------------------------------------------------ artifacts, manuals, fortunes

ATTR13 = ["Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble", "CaiYun",
          "Qiyuan", "Jingyan"]

MANUAL_EFFECTS = [
    # (Mubiao1, Type1, Bu1, Time1, Mubiao2, Type2, Bu2, Time2, text with the chance placeholder)
    (1, 2, 30, 0, 0, 0, 0, 0, "出手前有%.1f%%的几率施展，对目标造成1.3倍伤害"),
    (6, 12, 8, 0, 0, 0, 0, 0, "出手前有%.1f%%的几率施展，己方全体恢复8%%生命上限"),
    (5, 5, 20, 1, 0, 0, 0, 0, "出手前有%.1f%%的几率施展，自身攻击提升20%%，持续1回合"),
    (6, 10, 15, 1, 0, 0, 0, 0, "出手前有%.1f%%的几率施展，己方全体防御提升15%%，持续1回合"),
    (1, 8, 0, 1, 0, 0, 0, 0, "出手前有%.1f%%的几率施展，使目标眩晕1回合"),
]


def write_collections():
    rows = []
    for name, color, attrs in texts.ARTIFACTS:
        kpi = (10, 30, 60, 100, 130)[color - 1] + len(attrs) * 3
        cost = (0.5, 1.0, 1.5, 2.0, 3.0)[color - 1]
        rows.append([name, color, kpi, cost, 50 * color] + [attrs.get(a, 0) for a in ATTR13])
    write("ShenQiConfig.csv", ["Name", "Color", "KPI", "Cost", "ZhangExp"] + ATTR13, rows)

    # Multiplier of every attribute at artifact level 1..50: 1 to 6, linear.
    write("ShenQiLevelConfig.csv", ATTR13, [[round(1 + 5 * (l - 1) / 49.0, 3)] * 13 for l in range(1, 51)])

    rows = []
    for i, (name, color) in enumerate(texts.MANUALS):
        e = MANUAL_EFFECTS[i % 5]
        scale = 1 + 0.25 * (color - 1)
        bu1 = e[2] if e[1] in (8,) else round(e[2] * scale)
        text = e[8]
        if e[1] == 2:
            text = "出手前有%%.1f%%%%的几率施展，对目标造成%s伤害" % ratio_words(1 + bu1 / 100.0)
        elif e[1] == 12:
            text = "出手前有%%.1f%%%%的几率施展，己方全体恢复%s生命上限" % percent_words(bu1)
        elif e[1] == 5:
            text = "出手前有%%.1f%%%%的几率施展，自身攻击提升%s，持续1回合" % percent_words(bu1)
        elif e[1] == 10:
            text = "出手前有%%.1f%%%%的几率施展，己方全体防御提升%s，持续1回合" % percent_words(bu1)
        chance = (5, 8, 11, 14, 18)[color - 1] + (i % 5) * 0.5
        rows.append([name, color, (12, 35, 65, 105, 140)[color - 1], (0.5, 1.0, 1.5, 2.0, 3.0)[color - 1], 50 * color,
                     e[0], e[4], e[1], e[5], bu1, e[6], e[3], e[7], float(chance), text])
    write("MiJiConfig.csv",
          ["Name", "Color", "KPI", "Cost", "ZhangExp", "MubiaoType1", "MubiaoType2", "XiaoGuoType1", "XiaoGuoType2",
           "XiaoGuoBu1", "XiaoGuoBu2", "BuffTime1", "BuffTime2", "ChuFaBu", "SkillDes0"], rows)

    rows, total = [], 0
    for r in range(1, 51):
        cost = round(100 + 40 * (r - 1) + 4 * (r - 1) ** 2)
        total += cost
        rows.append([cost, total])
    write("ShenQiMiJiLevelUpCost.csv", ["CostEXP", "SUMEXP"], rows)

    write("QiYuanBase.csv", ["QiName", "QiColor", "QiXiaoGuo", "QiXiaoGuBei"],
          [[n, c, k, round(1.0 + 0.25 * (c - 1), 2)] for n, c, k in texts.FORTUNES])
    rows = []
    for l in range(1, 11):
        flat = 20 * l + 4 * l * l
        rows.append([flat, round(0.6 * flat), 8 * flat, 2 * l, 2 * l, 2 * l, l, l, l, 3 * l])
    write("QiYuanXiaoGuo.csv", ["Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit",
                                "HitDouble"], rows)
    base = (100, 200, 400, 800, 1600)
    write("QiYuanExp.csv", ["Color%d" % c for c in range(1, 6)],
          [[b if r == 1 else round(b * (0.5 + 0.5 * r)) for b in base] for r in range(1, 11)])

    # Fortune sets by sect band: the first sects give common fortunes, the
    # last the rare ones.
    by_color = {c: [i + 1 for i, f in enumerate(texts.FORTUNES) if f[1] == c] for c in range(1, 6)}
    sets = {1: by_color[1] + by_color[2][:2], 2: by_color[1][3:] + by_color[2], 3: by_color[2][2:] + by_color[3],
            4: by_color[3] + by_color[4][:3], 5: by_color[4] + by_color[5]}
    for t in range(1, 6):
        write("QiYuanSet%d.csv" % t, ["QiID"], [[i] for i in sets[t]])


def percent_words(p):
    """A share as the table texts write it, doubled for the screens' formatter: "15%%"."""
    return "%d%%%%" % p


def ratio_words(r):
    """A multiple of the attack as the table texts write it: "1.3倍", "2倍"."""
    return "%s倍" % ("%.2f" % r).rstrip("0").rstrip(".")


# --------------------------------------------------------------- campaign

GEM_TIERS = (15, 30, 50, 70, 100, 130, 165, 200, 240, 280, 320, 365, 410, 455, 500, 550, 600, 650, 700, 750)
SCROLL_TIERS = (4, 8, 13, 18, 25, 32, 39, 49, 59, 69, 83, 97, 111, 125, 144, 163, 182, 201, 226, 250)


def tier(level, tiers):
    for i, t in enumerate(tiers):
        if t >= level:
            return i
    return len(tiers) - 1


def main_advantage(n, earned=True):
    """The margin by which the expected player outgrows main-line level n:
    the strongest line-up it still beats is 2.5 times level 1's, so the first
    levels are won on the heroes the guide hands out, tightening to 1.5 by
    level 45; from chapter 4 on the margin is over what the simulated
    player's development beats on the battle engine (ENGINE_SLACK), 1.3 at
    level 46 narrowing to 1.15 by level 150."""
    if n <= 45:
        return 2.5 - 1.0 * (n - 1) / 44.0
    if not earned:
        # the planned player's margin, which chapter 4's first level keeps
        return max(1.25, 1.5 - 0.25 * (n - 45) / 105.0)
    return max(1.15, 1.3 - 0.15 * (n - 45) / 105.0)


# The plain battle model leaves out star-five skills, manuals, fortunes and
# lasting effects and fields the guide's heroes: the simulated player, with
# the development the model gives it, beats on the battle engine about this
# many times the strongest line-up the model says it beats.  It was 1.62
# while neither the model nor the simulated player graded equipment; the
# grades count for more in the plain model than on the engine (at 1.62 the
# simulator's seeds 1 and 3 stood four days on one level and its elite line
# ran three chapters ahead), and 1.55 holds the simulator's verdict for
# seeds 1-3 with them.
ENGINE_SLACK = 1.55

# What the other modes (the dungeon crawl, the tower, the sects, the city
# defence, the events and the shops) add to the simulated player's line-up
# power at a main-line level, over what the main line, the daily chores and
# the elite line alone give it: first measured as the simulator's power with
# them over its power without them on the day it reaches the level (seed 1).
# Measured so again on the tables it sizes, that ratio falls towards 1 (1.0-1.5
# up to level 335, the last the player without them reaches in sixty days),
# since either player reaches a level once its power beats it; what holds the
# factor is the simulated player with every mode (seed 1), whose power on the
# day it reaches a level stood at 0.88-1.2 times the earned model with this
# factor from level 112 to 750: from level 420 on, where it stood below, the
# factor is eased by half that shortfall.  Between the points it runs straight.
OTHER_MODES = ((46, 1.0), (75, 1.5), (112, 1.8), (130, 2.1), (200, 2.2), (335, 2.2), (420, 2.3), (500, 2.2),
               (600, 2.05), (700, 1.9), (750, 1.9))


def other_modes(n):
    if n <= OTHER_MODES[0][0]:
        return OTHER_MODES[0][1]
    for (a, fa), (b, fb) in zip(OTHER_MODES, OTHER_MODES[1:]):
        if n <= b:
            return fa + (fb - fa) * (n - a) / float(b - a)
    return OTHER_MODES[-1][1]


# The last chapter is the finale: it climbs to this many times its first
# level, a boss chapter the developed player takes slower.
FINALE_RISE = 1.26


def sim_z(player_level, level, margin, lineup=None, developed=True, earned=False):
    """The strongest target power that the expected player's line-up beats in
    every one of the ten formations, played by the battle model, over a margin."""
    best = min(battle_model.strongest_beaten(player_level, level, layout, lineup or level, developed, earned=earned)
               for layout in range(1, 11))
    return best / margin


CURVES = {}


def write_campaign(cards):
    # Enemy layouts: ten formations of exactly six enemies on the nine
    # positions, each value the enemy's class.
    layouts = [
        (0, 1, 0, 3, 2, 4, 6, 0, 5), (1, 0, 1, 0, 2, 0, 3, 6, 3), (1, 5, 1, 0, 0, 0, 2, 4, 2),
        (5, 0, 5, 3, 0, 3, 0, 2, 4), (0, 1, 0, 6, 4, 6, 2, 0, 2), (1, 1, 1, 0, 0, 0, 2, 3, 4),
        (5, 0, 1, 2, 6, 0, 4, 0, 3), (0, 5, 0, 2, 1, 2, 3, 0, 6), (1, 0, 5, 0, 4, 0, 6, 3, 2),
        (5, 5, 1, 0, 6, 0, 3, 0, 4),
    ]
    for lay in layouts:
        assert sum(1 for v in lay if v) == 6
    write("LevelGuaiWuSeqConfig.csv", ["SeqNo%d" % n for n in range(1, 11)],
          [[layouts[n][p] for n in range(10)] for p in range(9)])

    # Enemy line-ups: 750 groups of six card ids.  The first of each six is a
    # hero-like leader (ids up to 28, whose portrait the tower and dungeon
    # show); the others come from the cult's own fighters, and from chapter
    # 20 on stronger heroes stand among them.
    # Past the first three chapters a line-up holds at most one healer and
    # one heavy single strike: a line-up that heals while it picks the
    # player's heroes off one by one stood as a wall of several days before
    # the player simulator, far above its neighbours of the same power.
    leaders = list(range(1, 29))
    rows = []
    rng = random.Random(750)
    redraw = random.Random(7500)
    for b in range(1, 751):
        band = min(len(ENEMY_ONLY_IDS), 8 + b // 40)
        group = [leaders[(b * 7) % len(leaders)]]
        for k in range(5):
            if b > 300 and k == 4:
                group.append(rng.choice(HERO_IDS))
            else:
                group.append(ENEMY_ONLY_IDS[rng.randrange(band)])
        if b > 45:
            for k in range(1, 6):
                for _ in range(100):
                    if not lineup_too_sharp(cards, group[:k + 1]):
                        break
                    group[k] = redraw.choice(HERO_IDS) if b > 300 and k == 5 else ENEMY_ONLY_IDS[redraw.randrange(band)]
        rows.extend([[i] for i in group])
    write("LevelEnemyIDConfig.csv", ["ID"], rows)

    battle_model.Data.load()

    # The model is solved at each chapter's first level, for the player as it
    # stands before that fight, and the curve runs geometrically between.
    # The first four anchors stay on the planned player the first chapters
    # were tuned with; from chapter 5 the model is the player the simulator
    # shows (earned_development).
    anchors = {}
    for c in range(1, 51):
        n = 15 * (c - 1) + 1
        if c <= 4:
            anchors[c] = sim_z(fight_hero_level(n), n, main_advantage(n, earned=False))
        else:
            anchors[c] = ENGINE_SLACK * sim_z(fight_hero_level(n), n, main_advantage(n), earned=True)
    # The model's verdict steps by chance from one chapter to the next (a
    # chapter rising 15 % after two flat ones stood as a wall of days before
    # the simulated player); the earned anchors run through the geometric
    # mean of the seven around them.
    anchors.update(smoothed({c: anchors[c] for c in range(5, 51)}, 3))
    main_z = []
    for n in range(1, 736):
        c, k = (n - 1) // 15 + 1, (n - 1) % 15
        lo, hi = anchors[c], max(anchors[c + 1], anchors[c] * 1.02)
        main_z.append(lo * (hi / lo) ** (k / 15.0))
    # The finale climbs from the chapter before it, whatever the model says
    # of its first level.
    first = max(anchors[50], main_z[-1] * 1.02)
    main_z += [first * FINALE_RISE ** (k / 14.0) for k in range(15)]
    main_z = rising([z * other_modes(n) for n, z in enumerate(main_z, start=1)])
    CURVES["main"] = main_z
    write("ZhuXianFuBenZhanLiConfig.csv", ["ZhanLi"], [[float(round(z))] for z in main_z])

    # Elite chapter c is meant for a player two chapters further on the main
    # line: its five levels stand where main-line chapter c + 2 stands, every
    # third level of it (the last two elite chapters at the finale's top),
    # and more from chapter 10 on, where an elite enemy's penetration and
    # reduction (which follow its level number, a third of the main line's)
    # fall behind and leave it the weaker at a power: 13 % by chapter 20, 50 %
    # from chapter 30, which keeps the simulated player's elite line two
    # chapters behind its main line (at 45 % reached only by chapter 45, the
    # elite line caught up with the main line where the main line climbs
    # slowest, chapters 35-38; steeper before chapter 20, its quest's replays
    # of the last elite level won were lost).
    elite_z = []
    for e in range(1, 251):
        chapter, k = (e - 1) // 5 + 1, (e - 1) % 5
        elite_z.append(main_z[min(749, 15 * (chapter + 1) + 3 * k)] * elite_lag(chapter))
    elite_z = rising(elite_z)
    CURVES["elite"] = elite_z
    write("JingYingFuBenZhanLiConfig.csv", ["ZhanLi"], [[float(round(z))] for z in elite_z])

    write("CharpterNameConfig.csv", ["Name"], [[n] for n in texts.CHAPTERS])

    # Chapter chests (3 per chapter, at 15, 30 and 45 stars): silver and the
    # chapter's gems; elite chests: yuanbao and the chapter's scrolls.  The
    # guide opens chest 1 just before its hero grade-up, which charges 10000
    # silver without a test, so chest 1 pays that; chests 2 and 3 pay for the
    # guide's star-up (2000 silver a fragment) in the same way.
    rows = []
    for c in range(1, 51):
        t = tier(15 * c, GEM_TIERS)
        for k in range(3):
            rows.append([(10000 + 1000 * (c - 1)) * (k + 1), 3 * t + 1 + k, 1 + k + (c // 20)])
    write("ZhuXianBaoXiangBonus.csv", ["Yin", "BaoShiID", "BaoShiNum"], rows)
    rows = []
    for c in range(1, 51):
        t = tier(5 * c, SCROLL_TIERS)
        n = 1 + c // 17
        rows.append([20 + 2 * c, 3 * t + 1, 3 * t + 2, 3 * t + 3, n, n, n])
    write("JingYingBaoXiangBonus.csv", ["YuanBao", "JuanZhouID1", "JuanZhouID2", "JuanZhouID3", "JuanNum1", "JuanNum2",
                                        "JuanNum3"], rows)

    # Elite chapter c drops fragments of two heroes; the rarer the hero the
    # lower the chance (DiaoGai - 1 percent).
    pool = [h for h in HERO_IDS]
    rows = []
    for c in range(1, 51):
        a = pool[(2 * c - 2) % len(pool)]
        b = pool[(2 * c - 1) % len(pool)]
        rows.append([a, 31 - 2 * APTITUDES.index(cards[a]["apt"]), b, 31 - 2 * APTITUDES.index(cards[b]["apt"])])
    write("JingYingFuBenSuiPian.csv", ["CardID1", "DiaoGai1", "CardID2", "DiaoGai2"], rows)

    # Daily dungeons: seven difficulties per beast; difficulty k is built for
    # the expected team fifteen levels after the beast's gate times (k - 1).
    # The estimate below aims at twelve rounds; played by the battle model the
    # team fells the beast in 16 to 21 of the 25 rounds, and a weaker team
    # takes a share of its life (and of the reward).
    gates = (25, 35, 50, 70)
    beast_split = {1: (1 / 15.0, 1.2 / 15.0, 4.5), 2: (1.2 / 15.0, 1.5 / 15.0, 3.0), 3: (1.5 / 15.0, 1.0 / 15.0, 3.6),
                   4: (1.2 / 15.0, 1.2 / 15.0, 3.3)}
    rows = []
    for k in range(1, 8):
        row = []
        for beast in range(1, 5):
            p = gates[beast - 1] + 15 * (k - 1)
            hero, n = expected_hero(p), lineup_size(p)
            d = 7 * (beast - 1) + k
            a, df, h = beast_split[beast]
            lo, hi = 1.0, 1e10
            for _ in range(200):
                mid = math.sqrt(lo * hi)
                per_round = n * damage(hero["act"], mid * df, hero["actlv"], d + 10) * crit(hero["hit"], hero[
                    "hitdouble"]) * SKILL_FACTOR
                if per_round * 12 > mid * h:
                    lo = mid
                else:
                    hi = mid
            row.append(float(round(lo)))
        rows.append(row)
    write("RiChangFuBenZhanLi.csv", ["XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"], rows)
    CURVES["daily"] = rows
    # Rewards per difficulty, paid in proportion to the damage dealt.  Rows
    # 8-28 repeat 1-7 so that a reader by daily level finds the same values.
    reward = [[5000 * k * (k + 1) // 2 + 5000, 5 * k, 300 * k + 200 * k * k, 20 + 20 * k] for k in range(1, 8)]
    write("RiChangFuBenJiangLi.csv", ["Yinliang", "Jingyandan", "PlayerExp", "Yuanbao"],
          [reward[(d - 1) % 7] for d in range(1, 29)])


def smoothed(points, reach):
    """Each value the geometric mean of those within `reach` keys of it on
    both sides, by sorted key (the reach shrinks toward the ends, so the end
    values stay as they are and the curve does not lean)."""
    keys = sorted(points)
    out = {}
    for i, k in enumerate(keys):
        r = min(reach, i, len(keys) - 1 - i)
        near = [points[keys[j]] for j in range(i - r, i + r + 1)]
        out[k] = math.exp(sum(math.log(v) for v in near) / len(near))
    return out


def lineup_too_sharp(cards, group):
    """More than one healer or more than one heavy single strike."""
    skills = [RAGE_TEMPLATES[cards[c]["cls"]][c % 3] for c in group]
    heals = sum(1 for t in skills if t[1] == 12)
    strikes = sum(1 for t in skills if t[0] == 1 and t[1] == 2 and t[2] >= 100)
    return heals > 1 or strikes > 1


def elite_lag(chapter):
    if chapter <= 20:
        return 1 + 0.45 * max(0, chapter - 10) / 35.0
    return min(ELITE_LAG_TOP, elite_lag(20) + (ELITE_LAG_TOP - elite_lag(20)) * (chapter - 20) / 10.0)


ELITE_LAG_TOP = 1.5


def rising(values):
    """Forces a curve to rise strictly by at least one whole point (the
    model's steps in player level can dip)."""
    out = []
    for v in values:
        v = float(round(v))
        if out and v <= out[-1]:
            v = out[-1] + 1
        out.append(v)
    return out


def geometric(first, last, count):
    ratio = (last / first) ** (1.0 / (count - 1))
    return [first * ratio ** i for i in range(count)]


def write_trials():
    # Chess floors: floor 1 is an easy fight for the expected team at the
    # tower's gate (level 30); floor 300 sits at the 60 million from which
    # floors beyond the table grow by formula, an end-game wall that needs
    # reborn, fully developed heroes.
    first = sim_z(30, 1, 2.5)
    chess = geometric(first, 60000000.0, 300)
    CURVES["chess"] = chess
    write("QiJuZhanLiConfig.csv", ["Zhan"], [[float(round(z))] for z in chess])

    # City defence: wave 1 is a warm-up at the gate (level 40); the waves of a
    # run grow 12.5 % each, so a run ends where the team's strength runs out,
    # some twenty waves in at first and under forty at the end of the main
    # line.  Every kill pays 100 x wave + 2000 silver, so a run's silver grows
    # with the square of its waves: at 4-5 % a wave the developed team went a
    # hundred waves deep and the one daily run paid several times every other
    # mode together.  Past wave 60, which no team of the main line reaches,
    # the waves climb slower to the 40 million of wave 200.
    first = sim_z(40, 1, 6.0)
    steep = [first * DEFENCE_WAVE_RISE ** i for i in range(60)]
    waves = steep + geometric(steep[-1], 40000000.0, 141)[1:]
    CURVES["waves"] = waves
    write("ZhanXiangYangZhanLi.csv", ["ZhanLi"], [[float(round(z))] for z in waves])

    # Sect conquest: sect s is a fair fight for the expected team at level
    # 60 + 2.9 (s - 1) (sect 50 at level 200).
    rows = []
    sect_z = []
    for s in range(1, 51):
        p = 60 + round(140 * (s - 1) / 49.0)
        sect_z.append(sim_z(p, s, 1.5))
    sect_z = rising(sect_z)
    CURVES["sects"] = sect_z
    for s in range(1, 51):
        rows.append([texts.SECTS[s - 1], float(round(sect_z[s - 1])), 2 + (s - 1) // 10, 5000 + round(95000 * (s - 1) / 49),
                     100 + round(500 * (s - 1) / 49), (s - 1) // 10, (s - 1) // 5, (s - 1) // 10, round(50 * (s - 1) / 49.0)])
    write("YiTongJiangHuMenPai.csv", ["MenName", "MenZhan", "UpTime", "Yin", "QiYuan", "SanjijingyandanNum",
                                      "ShengjiedanNum", "WanNengSuiPian", "YuanBao"], rows)


# How much stronger each city-defence wave stands than the one before.
DEFENCE_WAVE_RISE = 1.125


def dungeon_encounter_exp(index):
    return round((index * 750 / 305.0 + 50) / 2.0)


def write_dungeon():
    # Dungeon city c is built for the expected team at level 18 + 3 (c - 1);
    # ordinary enemies roam between 85 and 100 % of the floor's strength,
    # the floor boss stands at 130 %.
    anchors = []
    for c in range(1, 62):
        p = 18 + 3 * (min(c, 60) - 1) + (3 if c == 61 else 0)
        anchors.append(sim_z(p, (c - 1) * 5 + 1, 1.6))
    mids = []
    for c in range(1, 61):
        lo, hi = anchors[c - 1], max(anchors[c], anchors[c - 1] * 1.02)
        for f in range(1, 6):
            mids.append(lo * (hi / lo) ** ((f - 1) / 5.0))
    mids = rising(mids)
    CURVES["dungeon"] = mids
    write("DiXiaChengFuBenZhanLiConfig.csv", ["ZhanLiBoss", "ZhanLiMin", "ZhanLiMax"],
          [list(r) for r in zip(rising([z * 1.3 for z in mids]), rising([z * 0.85 for z in mids]), mids)])
    # Experience per encounter by floor index i = 5c + f (rows 1-5 are never
    # read): half of what a main-line fight pays (its level + 50) at the
    # main-line level standing where the city does, the 61 cities spanning the
    # 750 levels.  A day's crawl is about a hundred encounters, so it pays
    # about what a day's stamina does on the main line; at twenty times that
    # it carried the protagonist to the level cap a third of the way through.
    write("DiXiaChengExpBonus.csv", ["Exp"], [[dungeon_encounter_exp(i)] for i in range(1, 306)])

    n_art = len(texts.ARTIFACTS)
    rows = []
    for i in range(n_art):
        color = texts.ARTIFACTS[i][1]
        unlock = 1 + (color - 1) * 12 + (i % 6)
        rows.append((unlock, i + 1, (200, 400, 700, 1200, 2000)[color - 1]))
    rows.sort()
    write("DiXiaChengZhuangBeiBonus.csv", ["UnLockID", "ShenID", "YuanBao"], [list(r) for r in rows])
    rows = []
    for i, (_, color) in enumerate(texts.MANUALS):
        rows.append((1 + (color - 1) * 12 + (i % 5) * 2, i + 1, (200, 400, 700, 1200, 2000)[color - 1]))
    rows.sort()
    write("DiXiaChengMiJiBonus.csv", ["UnLockID", "JueID", "YuanBao"], [list(r) for r in rows])
    rows = []
    for k, cid in enumerate(HERO_IDS):
        apt = texts.CARDS[cid][2]
        rows.append((1 + APTITUDES.index(apt) * 10 + (k % 5), cid))
    rows.sort()
    write("DiXiaChengCardBonus.csv", ["UnLockID", "CardID"], [list(r) for r in rows])


def write_events():
    # Draw pools: the free and single draws mostly give common heroes, the
    # ten-fold draw the strongest.
    by_apt = {a: [h for h in HERO_IDS if texts.CARDS[h][2] == a] for a in APTITUDES}
    free = by_apt[80] + by_apt[85]
    one = by_apt[80] + by_apt[85] + by_apt[90] + by_apt[95][:3]
    ten = by_apt[90] + by_apt[95] + by_apt[100]
    write("YuanBaoQiYuFreeCards.csv", ["CardID"], [[i] for i in free])
    write("YuanBaoQiYuOneCards.csv", ["CardID"], [[i] for i in one])
    write("YuanBaoQiYuTenCards.csv", ["CardID"], [[i] for i in ten])

    levels = (10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120)
    yuanbao = (2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000, 6500, 7500)
    assert sum(yuanbao) == 50000
    write("JiJinConfig.csv", ["Level", "Yuanbao"], [[l, y] for l, y in zip(levels, yuanbao)])

    # Daily-quest points.  Two quests cost yuanbao (the stamina purchase and
    # the 3000-yuanbao ten-fold draw); the other eight, all open from level 40,
    # give 820 together, so the 800-point chest needs no payment.
    points = {1: 100, 2: 100, 3: 100, 4: 100, 5: 60, 6: 100, 7: 100, 8: 100, 9: 120, 10: 100}
    paid = (5, 10)
    assert sum(p for q, p in points.items() if q not in paid) >= 800
    write("MeiRiRenWuConfig.csv", ["ItemName", "Targetnumber", "Jifen", "Level", "Yinliang"],
          [[name, target, points[q], level, silver]
           for q, (name, target, level, silver) in enumerate(texts.QUESTS, 1)])

    write("DialogConfig.csv", ["LID", "RID", "LorR", "Name", "Content"], [list(d) for d in texts.DIALOG])


# ----------------------------------------------------------------- report

def report():
    """Prints the balance model's picture of the curves (the README quotes it)."""
    print("tables written: %d" % len(WRITTEN))
    print("main line: level -> protagonist level, heroes' level, heroes, unit power, enemy Z")
    for n in (1, 2, 5, 10, 15, 30, 45, 60, 100, 150, 200, 300, 400, 500, 600, 750):
        p = fight_hero_level(n)
        h = expected_hero(p)
        power = 5 * h["act"] + 2.5 * h["dfn"] + h["hp"] + 0.05 * h["act"] * (h["actlv"] + h["hit"]) + 0.05 * h["dfn"] * h[
            "deflv"]
        print("  %4d  P%-4d H%-4d x%d  hero %10.0f  Z %12.0f" % (n, fight_player_level(n), p, lineup_size(p), power,
                                                               CURVES["main"][n - 1]))
    print("earned model with the other modes: main-line level -> line-up power, meridians")
    for n in (150, 300, 450, 600, 735):
        p = fight_hero_level(n)
        print("  %4d  H%-4d power %9.0f  meridians %3d" % (n, p, team_power(p, earned=True) * other_modes(n),
                                                        development(p, earned=True)["meridian"]))
    print("finale: level 736 %.0f -> level 750 %.0f" % (CURVES["main"][735], CURVES["main"][749]))
    for gate in (4, 5, 6, 8, 11, 12, 15, 18, 25, 30, 35, 40, 50, 60, 70):
        n = next((n for n in range(1, 751) if main_line_player_level(n) >= gate), None)
        print("  player level %3d at main-line level %s" % (gate, n))
    print("chess floors 1/100/200/300: %.0f %.0f %.0f %.0f" % tuple(CURVES["chess"][i] for i in (0, 99, 199, 299)))
    print("waves 1/50/100/200: %.0f %.0f %.0f %.0f" % tuple(CURVES["waves"][i] for i in (0, 49, 99, 199)))
    print("dungeon 1/100/300: %.0f %.0f %.0f" % tuple(CURVES["dungeon"][i] for i in (0, 99, 299)))
    print("sects 1/25/50: %.0f %.0f %.0f" % tuple(CURVES["sects"][i] for i in (0, 24, 49)))
    print("elite 1/50/250: %.0f %.0f %.0f" % tuple(CURVES["elite"][i] for i in (0, 49, 249)))
    for p in (30, 60, 100, 150, 200):
        floor = next((f for f, c in enumerate(CURVES["chess"], 1) if c > sim_z(p, f, 1.0)), 300)
        wave = next((w for w, c in enumerate(CURVES["waves"], 1) if c > sim_z(p, w, 1.0)), 200)
        print("  expected team at level %d beats chess floors to ~%d, city waves to ~%d" % (p, floor - 1, wave - 1))


if __name__ == "__main__":
    main()
