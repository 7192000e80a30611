#!/usr/bin/env python3
"""Writes the sample configuration tables of package/CONF/.

One small world: heroes of the old myths, their skills and fates, equipment, the 75 treasures, items, six
campaign maps with their stages, and the value tables. The output is deterministic, one record to a line, so
that a change reads well in a diff. Run it from anywhere: python3 standin/tools/make_tables.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "package", "CONF"))
TABLE_VERSION = 1

STAR_WORD = {1: "凡", 2: "灵", 3: "仙", 4: "神", 5: "圣"}

# Heroes: tag, name, job, short story. The tag's hundreds are its star. Tags 4353 to 4357 are the five
# first heroes; 4099 + 100 x star are the spirit children that other heroes eat for experience; 4348 to 4351
# and 4529 are the bosses of the campaign.
HEROES = [
    (4101, "天兵", 11, "南天门下的守卫，持戟列阵。"),
    (4102, "山精", 7, "深山里修出人形的精怪。"),
    (4103, "虾兵", 12, "东海龙宫的巡游小卒。"),
    (4104, "蟹将", 2, "横行海底的甲壳将领。"),
    (4105, "小狐妖", 8, "青丘来的小狐，爱变戏法。"),
    (4106, "土地公", 97, "一方土地，知晓地下万物。"),
    (4199, "聚灵童子", 13, "身怀灵气的童子，可化作他人的修为。"),
    (4201, "巡海夜叉", 11, "替龙王巡视四海的夜叉。"),
    (4202, "卷帘将", 3, "天宫御前卷帘的大将。"),
    (4203, "山神", 1, "镇守名山的神祇。"),
    (4204, "黑风怪", 12, "黑风山中的熊精。"),
    (4205, "金角童子", 9, "看守金炉的童子。"),
    (4206, "银角童子", 10, "看守银炉的童子。"),
    (4207, "花果山猴将", 14, "花果山上的猴兵头领。"),
    (4299, "聚灵仙童", 13, "灵气更盛的仙童，可化作他人的修为。"),
    (4301, "赤脚大仙", 96, "赤足云游的散仙。"),
    (4302, "雷公", 15, "执锤击鼓、掌管雷霆。"),
    (4303, "电母", 6, "持镜生光、掌管闪电。"),
    (4348, "牛魔王", 4, "火焰山下的大力魔王。"),
    (4349, "铁扇公主", 8, "翠云山芭蕉洞之主。"),
    (4350, "红孩儿", 15, "口吐三昧真火的魔童。"),
    (4351, "白骨夫人", 9, "白骨修成的妖精，善变化。"),
    (4353, "猪八戒", 5, "天蓬元帅下凡，憨直贪吃。"),
    (4354, "沙悟净", 1, "卷帘大将转世，任劳任怨。"),
    (4355, "小龙女", 98, "西海龙宫的公主，善于治愈。"),
    (4356, "唐三藏", 97, "西行求经的僧人，心志坚定。"),
    (4357, "孙悟空", 11, "花果山美猴王，七十二变。"),
    (4399, "聚灵真人", 13, "灵气凝成的真人，可化作他人的修为。"),
    (4401, "哪吒", 12, "脚踏风火轮的少年神将。"),
    (4402, "杨戬", 14, "额生天眼的二郎真君。"),
    (4403, "托塔天王", 2, "手托宝塔的天兵统帅。"),
    (4404, "太白金星", 96, "天庭的老神仙，慈眉善目。"),
    (4405, "嫦娥", 98, "月宫仙子，怀抱玉兔。"),
    (4406, "后羿", 15, "射落九日的神射手。"),
    (4407, "镇元子", 3, "五庄观地仙之祖。"),
    (4499, "聚灵天尊", 13, "灵气化成的天尊，可化作他人的修为。"),
    (4501, "女娲", 97, "抟土造人、炼石补天。"),
    (4502, "伏羲", 6, "画八卦、定人伦。"),
    (4503, "盘古", 4, "开天辟地的巨神。"),
    (4504, "西王母", 98, "昆仑之主，掌不死之药。"),
    (4505, "九天玄女", 10, "授兵法的女神。"),
    (4529, "混世魔王", 4, "搅乱三界的大魔王。"),
    (4599, "聚灵圣尊", 13, "灵气最盛的圣尊，可化作他人的修为。"),
]

ACTIVE_SKILLS = [
    ("金箍棒击", "挥棒重击一名敌人。"), ("三昧真火", "喷出真火灼烧一列敌人。"), ("定身法", "令一名敌人一回合不能行动。"),
    ("九齿钉耙", "连续耙击前排敌人。"), ("降妖宝杖", "以宝杖打击一名敌人。"), ("龙吟", "以龙吟震慑全体敌人。"),
    ("紧箍咒", "念咒削弱一名敌人的攻击。"), ("天雷", "召下天雷劈打随机敌人。"), ("霹雳电光", "电光穿过一行敌人。"),
    ("芭蕉扇", "扇起狂风吹袭全体敌人。"), ("火尖枪", "长枪贯穿一列敌人。"), ("天眼神光", "天眼射出神光。"),
    ("射日神箭", "一箭射向最强的敌人。"), ("补天石", "以五色石为全队加护。"), ("开天斧", "巨斧劈向全体敌人。"),
]
PASSIVE_SKILLS = [
    ("铜头铁臂", "受到的伤害降低。"), ("火眼金睛", "更容易命中要害。"), ("筋斗云", "更容易闪避攻击。"),
    ("天蓬之力", "生命上限提高。"), ("流沙之守", "防御提高。"), ("龙鳞", "受到的火焰伤害降低。"),
    ("慈悲心", "每回合恢复少许生命。"), ("雷霆之怒", "攻击提高。"), ("明镜", "反弹少许伤害。"),
    ("妖风", "出手更快。"), ("风火轮", "先手出击。"), ("哮天犬", "攻击时有机会追击。"),
    ("月华", "为身边队友恢复生命。"), ("女娲之佑", "全队防御提高。"), ("混沌之体", "生命与攻击提高。"),
]

# Skills that answer in battle ("reincarnation" effects): their types 101 to 120 decide what the
# battlefield shows when one of them works.
BATTLE_PASSIVES = [
    ("战意", "攻击提高。"), ("金刚不坏", "免疫控制。"), ("破甲", "重创敌人，自身免疫。"), ("不动", "稳如泰山。"),
    ("撕裂", "重创敌人。"), ("坚守", "守护阵地。"), ("夺魄", "削弱敌人攻击。"), ("铁壁", "防御提高。"),
    ("横扫", "横扫千军。"), ("破防", "无视防御。"), ("回春", "恢复生命。"), ("护主", "为队友免疫伤害。"),
    ("断筋", "重创敌人，自身免疫。"), ("血怒", "生命越低攻击越高。"), ("吸血", "吸取敌人生命。"),
    ("激励", "提高队友攻击。"), ("鼓舞", "全队攻击提高。"), ("蓄力", "积蓄力量。"), ("必杀", "一击必杀。"),
    ("反震", "重创敌人，自身免伤。"),
]

FATES = [
    (601, "西行师徒", [4356, 4357, 4353, 4354]), (602, "齐天大圣", [4357, 4207]), (603, "天蓬元帅", [4353, 4405]),
    (604, "卷帘旧部", [4354, 4202]), (605, "龙宫之缘", [4355, 4103, 4104, 4201]), (606, "火焰山", [4348, 4349, 4350]),
    (607, "陈塘关", [4401, 4403]), (608, "灌江口", [4402, 4101]), (609, "雷电交加", [4302, 4303]),
    (610, "广寒宫", [4405, 4406]), (611, "五庄观", [4407, 4404]), (612, "创世", [4501, 4502, 4503]),
    (613, "昆仑", [4504, 4505]), (614, "平顶山", [4205, 4206]), (615, "白骨岭", [4351, 4105]),
    (616, "山野", [4102, 4203, 4106]), (617, "赤足仙踪", [4301, 4404]), (618, "魔王聚首", [4529, 4348, 4204]),
]

EQUIP_TYPES = {1: ("剑", "枪"), 2: ("甲", "袍"), 3: ("带", "绦"), 4: ("珠", "镜")}
EQUIP_TYPE_WORD = {1: "武器", 2: "护甲", 3: "腰带", 4: "宝物"}

TREASURE_KINDS = [
    ("乾坤圈", "套住敌人的金圈。"), ("混天绫", "缠绕敌人的红绫。"), ("风火轮", "令主人疾行如风。"),
    ("照妖镜", "照出妖魔的原形。"), ("紫金葫芦", "收人入内的葫芦。"), ("羊脂玉净瓶", "盛甘露的玉瓶。"),
    ("定海神针", "镇海的神铁。"), ("翻天印", "翻转天地的大印。"), ("芭蕉扇", "一扇起狂风。"),
    ("幌金绳", "捆仙的金绳。"), ("七星剑", "刻有七星的宝剑。"), ("金铙", "合拢便能困住敌人。"),
    ("人种袋", "装尽万物的布袋。"), ("玲珑宝塔", "镇压妖魔的宝塔。"), ("九齿钉耙", "上宝沁金的钉耙。"),
]

MAPS = [
    (1, "花果山", 4), (2, "流沙河", 5), (3, "黑风山", 5), (4, "平顶山", 5), (5, "火焰山", 5), (6, "灵山脚下", 5),
]
MAP_BOSS = {1: 4204, 2: 4349, 3: 4351, 4: 4350, 5: 4348, 6: 4529}


def hero_star(tag):
    return (tag - 4000) // 100


def write_table(name, records):
    """A JSON array, one element to a line, closed by its version element."""
    lines = [json.dumps(r, ensure_ascii=False) for r in records + [{"version": TABLE_VERSION}]]
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(lines) + "\n]\n")


def write_object(name, obj, members_per_line=True):
    """A JSON object with one member to a line (nested objects stay on their member's line)."""
    if members_per_line:
        body = ",\n".join("  " + json.dumps(k, ensure_ascii=False) + ": " + json.dumps(v, ensure_ascii=False)
                          for k, v in obj.items())
        text = "{\n" + body + "\n}\n"
    else:
        text = json.dumps(obj, ensure_ascii=False, indent=2) + "\n"
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def heroes():
    records = []
    for i, (tag, name, job, desc) in enumerate(HEROES):
        star = hero_star(tag)
        spirit = tag == 4099 + 100 * star
        records.append({
            "tag": tag, "name": name, "desc": desc, "star": star, "job": job,
            "lead": 0 if spirit else 2 + star * 2 + i % 3,
            "skill1": 0 if spirit else 3101 + i % 15,
            "skill2": 0 if spirit else 3201 + (i * 7) % 15,
            "yuan": [f[0] for f in FATES if tag in f[2]][:3],
            "hp": 400 + star * 260 + (i % 5) * 30,
            "attack": 80 + star * 55 + (i % 4) * 9,
            "defense": 40 + star * 30 + (i % 3) * 7,
            "growth": round(1.0 + star * 0.25, 2),
        })
    return records


def skills():
    records = []
    for i, (name, desc) in enumerate(ACTIVE_SKILLS):
        records.append({"tag": 3101 + i, "name": name, "desc": desc, "star": 1 + i % 5, "type": 1,
                        "effectValue": round(1.2 + (i % 5) * 0.15, 2), "position": 1 + i % 4, "turn": 1 + i % 3})
    for i, (name, desc) in enumerate(PASSIVE_SKILLS):
        records.append({"tag": 3201 + i, "name": name, "desc": desc, "star": 1 + i % 5, "type": 2,
                        "effectValue": round(0.05 + (i % 5) * 0.03, 2), "position": 0, "turn": 0})
    for i, (name, desc) in enumerate(BATTLE_PASSIVES):
        records.append({"tag": 3301 + i, "name": name, "desc": desc, "star": 1 + i % 5, "type": 101 + i,
                        "effectValue": 0, "position": 1 + i % 5, "turn": 0})
    return records


def fates():
    names = {tag: name for tag, name, _, _ in HEROES}
    records = []
    for i, (tag, name, members) in enumerate(FATES):
        kind = i % 3
        records.append({"tag": tag, "name": name, "desc": "与" + "、".join(names[m] for m in members[1:]) + "同阵时生效。",
                        "star": 1 + i % 5, "fate": members,
                        "attack": 0.1 if kind == 0 else 0.0, "defense": 0.1 if kind == 1 else 0.0,
                        "hp": 0.15 if kind == 2 else 0.0})
    return records


def equipment():
    records = []
    for star in range(1, 6):
        for type_, words in EQUIP_TYPES.items():
            for n, word in enumerate(words, start=1):
                tag = star * 100 + type_ * 10 + n
                attribute = 0 if type_ == 4 or n == 1 else 1 + (star + type_) % 3
                records.append({"tag": tag, "name": STAR_WORD[star] + "品" + word, "star": star, "type": type_,
                                "desc": STAR_WORD[star] + "品" + EQUIP_TYPE_WORD[type_] + "。", "attribute": attribute,
                                "attack": star * 30 if type_ == 1 else 0, "defense": star * 20 if type_ == 2 else 0,
                                "hp": star * 120 if type_ in (3, 4) else 0})
    return records


def treasures():
    records = []
    for star in range(1, 6):
        for k, (name, desc) in enumerate(TREASURE_KINDS, start=1):
            records.append({"tag": 2000 + 100 * star + k, "name": STAR_WORD[star] + "·" + name, "desc": desc,
                            "star": star, "skillType": 1 + (k - 1) % 5, "value": round(0.04 * star, 2)})
    return records


# Ingots a treasure paper costs in the shop, per star of the treasures it takes off.
PAPER_PRICE_PER_STAR = 20


def props():
    # "type" is what using the item in the bag does: 1 box (opened with its "request" key), 2 key (opens
    # its "bind" box), 3 culture on a hero, 4 teaching, 5 treasure paper, 6 treasure box, 7 exchanged
    # for what it gives, 8 red packet, 9 the horse event.
    def item(tag, name, desc, star, type_, price=0, request=0, request_num=0, bind=0):
        return {"tag": tag, "name": name, "desc": desc, "star": star, "type": type_, "price": price,
                "request": request, "requestNum": request_num, "bind": bind}

    records = [
        item(1101, "小还丹", "服下恢复5点体力。", 1, 7, 20),
        item(1102, "大还丹", "服下恢复20点体力。", 3, 7, 60),
        item(1103, "玉露", "饮下可换得500铜钱。", 2, 7, 30),
        item(1104, "聚宝丹", "化开可换得2000铜钱。", 2, 7, 50),
        item(1201, "铜宝箱", "需铜钥匙开启。", 2, 1, 10, request=1202, request_num=1),
        item(1202, "铜钥匙", "开启铜宝箱。", 2, 2, 20, bind=1201),
        item(1301, "银宝箱", "需银钥匙开启。", 3, 1, 30, request=1302, request_num=1),
        item(1302, "银钥匙", "开启银宝箱。", 3, 2, 50, bind=1301),
        item(1401, "金宝箱", "需金钥匙开启。", 4, 1, 80, request=1402, request_num=1),
        item(1402, "金钥匙", "开启金宝箱。", 4, 2, 120, bind=1401),
        item(1409, "紫魂", "紫色的魂魄，可换取神将。", 4, 4),
        item(1509, "金魂", "金色的魂魄，可换取神将。", 5, 4),
        item(1600, "五色石", "女娲补天所余的灵石。", 5, 4),
        item(1701, "培养丹", "培养神将的属性。", 2, 3, 10),
        item(1703, "传功符", "传授功法时使用。", 3, 4, 40),
        item(1803, "悟道香", "点燃后可悟道。", 3, 4, 30),
        item(1819, "礼品卡", "凭卡领取礼物。", 3, 5),
        item(2801, "宝物碎片", "用于提升宝物。", 3, 4),
        item(2802, "高级宝物碎片", "用于进阶宝物。", 4, 4),
        item(6001, "红包", "打开可得铜钱。", 3, 8),
        item(45331, "天马碎片", "集齐可得天马。", 4, 9),
    ]
    for kind, name in ((1, "凡品"), (2, "仙品"), (3, "神品")):
        records.append(item(100 * kind + 1110, name + "招贤令", "在招贤馆招募一次神将。", kind + 2, 0, 0))
    stone_names = ["赤", "橙", "黄", "绿", "青", "紫"]
    for i, word in enumerate(stone_names, start=1):
        records.append(item(1600 + i, word + "色石片", "集齐六色石片可合成五色石。", 4, 4))
    for star in range(1, 6):
        records.append(item(100 * star + 2099, STAR_WORD[star] + "品卸宝符", "从神将身上取下宝物时消耗。", star, 5,
                            PAPER_PRICE_PER_STAR * star))
    for star in (3, 4, 5):
        records.append(item(100 * star + 2098, STAR_WORD[star] + "品开格符", "为神将开启一格宝物栏。", star, 5))
    for star in range(1, 6):
        for kind in range(1, 4):
            records.append(item(8000 + 100 * star + kind, STAR_WORD[star] + "品涅槃碎片" + "一二三"[kind - 1],
                                "神将涅槃时消耗。", star, 4))
    records.sort(key=lambda r: r["tag"])
    return records


HEAL_JOB = 11


def jobs():
    records = []
    for job in list(range(1, 16)) + [96, 97, 98]:
        skill_type = job % 4
        record = {"tag": job, "skillType": skill_type, "nextDelay": 1.2 if skill_type == 1 else 1.0,
                  "numEffectFrames": 4 + job % 4, "numEffectionFrames": 3, "effectOffsetX": 0.0,
                  "effectOffsetY": 10.0, "effectAnimateDelay": 0.05, "numBulletFrames": 1 + job % 2,
                  "effectType": job % 3, "hasActorEffect": job % 2 == 0, "buffType": job % 6,
                  "skillEffectType": job % 3}
        if job == HEAL_JOB:
            # The healing job's effect is a particle file, also used for revivals.
            record["numEffectFrames"] = 0
        if record["hasActorEffect"]:
            record.update({"numActorEffectFrames": 4, "actorEffectOffsetX": 0.0, "actorEffectOffsetY": 20.0,
                           "actorEffectAnimateDelay": 0.06})
        if record["buffType"] in (2, 5):
            record["buffColor"] = [226, 181, 82]
        if record["buffType"] in (3, 4):
            record["buffHeroScale"] = 1.2
        records.append(record)
    return records


def stages():
    records = []
    for map_id, name, count in MAPS:
        for index in range(1, count + 1):
            tag = map_id * 100 + index
            reward = [1101] if index < count else [1201, 2801]
            records.append({"tag": tag, "name": name + "·第" + "一二三四五"[index - 1] + "关",
                            "exp": 10 * map_id + 2 * index, "cash": 100 * map_id + 20 * index,
                            "times": 0 if index < count else 5, "rebirth": 1 if index == count else 0,
                            "reward": reward, "power": 4 + map_id, "boss": MAP_BOSS[map_id] if index == count else 0})
    return records


def missions():
    return {"MISSION": [{"ID": map_id, "NAME": name, "PIC": "p30_pve/map_%d.png" % map_id, "PAGE": 1,
                         "INDEX": map_id, "PAGETAG": 300 + map_id,
                         "COPIES": [map_id * 100 + i for i in range(1, count + 1)]}
                        for map_id, name, count in MAPS]}


def copies():
    return {"COPY": [{"ID": s["tag"], "NAME": s["name"], "PIC": "p30_pve/copy_%d.png" % s["tag"], "COPPER": s["cash"],
                      "EXP": s["exp"], "COUNT": s["times"], "REWARD": s["reward"]} for s in stages()]}


def treasure_scraps():
    """Snatchable treasure equipment of star 2 to 5 with star + 1 scraps each."""
    result = []
    for e in equipment():
        if e["type"] == 4 and e["star"] >= 2:
            result.append({"ID": e["tag"], "SCRAP": [90000 + e["tag"] * 10 + i for i in range(1, e["star"] + 2)]})
    return {"TREASURE": result}


def card_values():
    hero = {str(star): {str(lv): 100 * star + 20 * lv * star for lv in range(1, 51)} for star in range(1, 6)}
    equip = {str(star): {str(lv): 60 * star + 10 * lv * star for lv in range(1, 51)} for star in range(1, 6)}
    return {"heroCashConfig": hero, "equipmentCashConfig": equip}


def eat_costs():
    def section(base):
        return {"cardCashCoefficient": {str(star): round(1.0 + 0.5 * (star - 1), 1) for star in range(1, 6)},
                "cardCash": {str(lv): base * lv for lv in range(1, 51)}}

    result = {"heroConfig": section(50), "equipmentConfig": section(30), "treasureConfig": section(40)}
    result["cardExp"] = {str(star): {str(lv): 20 * star * lv for lv in range(1, 51)} for star in range(1, 6)}
    return result


def leadership():
    return {str(lv): 10 + lv * 2 for lv in range(1, 101)}


def people_names():
    return {
        "firstNames": ["云", "风", "玄", "青", "白", "紫", "清", "明", "灵", "星", "月", "丹", "墨", "金", "玉", "松"],
        "secondNames": ["逸仙", "无尘", "长歌", "若水", "千山", "子虚", "问道", "惊鸿", "听雪", "行云", "归真", "望舒",
                        "承影", "知秋", "凌霄", "拾光"],
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    write_table("config_hero.json", heroes())
    write_table("config_skill.json", skills())
    write_table("config_yuan.json", fates())
    write_table("config_equip.json", equipment())
    write_table("config_treasure.json", treasures())
    write_table("config_prop.json", props())
    write_table("config_job.json", jobs())
    write_table("config_pve.json", stages())
    write_object("missions.txt", missions(), members_per_line=False)
    write_object("copies.txt", copies(), members_per_line=False)
    write_object("treasure.txt", treasure_scraps(), members_per_line=False)
    write_object("cardvalue.txt", card_values())
    write_object("eatCard.txt", eat_costs(), members_per_line=False)
    write_object("lingdaoli.txt", leadership())
    write_object("peoplename.txt", people_names())
    write_object("platform_flags.json", {"sv": 0, "cv": 49, "ad": 0, "noBossDialog": False})


if __name__ == "__main__":
    main()
