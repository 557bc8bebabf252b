#!/usr/bin/env python3
"""Generates the applicants of the demo office, once, from a fixed seed.

Usage: demo_data.py [--kit DIR] [--out DIR]

Reads the code tables of the kit (DIR/tables/CODE and DIR/demo/CODE, by
default the install/ folder beside this script) and writes, under --out
(the kit folder unless given):

  demo/DBF/PERBASE.txt         the applicants, in the kit's table format
  demo/CODE/POINTER.txt        the counters of the initial committees,
                               standing at the last bag number issued
  pictures/demo-photos.txt     who has a photo in EMAIL/照片库 (drawn by
                               lanshan-kit-photos; scripts/demo_data.sh)
  demo/A/PER810.txt            the city's returns waiting in A: the numbers,
  demo/A/TEST810.txt           the ability-test results and the evaluation
  demo/A/TPRE810.txt           results of the committees the city authorised,
                               for the demo's applicants (see write_city_returns)
  demo/CODE/FILENO.txt,        the documents already issued: passed junior
  demo/CODE/ENDDATE.txt,       applicants and recognised persons with their
  demo/CODE/ZC_FDATE.txt,      document numbers and dates, the counter, the
  demo/CODE/SETFILE.txt,       document parameters (see issue_documents)
  demo/CODE/PRZC1.txt          the certificate counter at the last certificate
  demo/DEGREE/PERB.txt
  demo/EXP/EXPERT1.txt         the committee members (see write_members)
  demo/A/PERBRT.txt            a department's report of recognised persons
                               waiting in A (see write_recognition_report)
  demo/DBF/ST_DATA.txt         the post-structure records of five departments,
  demo/A/ST_RPT81.txt,         entered at the district, and the report of the
  demo/A/ST_RPT82.txt,         sixth (西郊区教育局, its three schools) waiting
  demo/A/SUBCOMP.txt,          in A (see write_post_structure)
  demo/A/SSUBCOMP.txt

Every applicant is written as the installation's own save would store it:
the entry's 35 fields for those entered here, and the receipt's fields too
for those received from a department or from basic units (the applicants of
the initial committees received from a department numbered on receipt).
Each is checked against the eligibility rule and the entry's save checks
before it is written; a few are refused on purpose, each marked by a
comment line "# refused ID KEY: why" just above its row, which the kit's
test reads.

The output depends on nothing but the seed, the code tables and this file,
so the demo is the same on every machine: run it again after changing one
of them, then scripts/demo_data.sh draws the photos.
"""
import argparse
import os
import random
import sys

SEED = 810
REFERENCE_YEAR = 2026  # the year the applicants' ages and careers are told in
APPLICANTS = 320
PHOTOS = 16
OWN_UNIT = "810"

# Area codes of a province that does not exist (39), so that no ID of the
# demo can be a real person's.
AREAS = ["390102", "390103", "390105", "390111", "390112", "390121", "390181"]
ID_WEIGHTS = [7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2]
ID_CHECK = "10X98765432"

SURNAMES = ("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘"
            "于蒋蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹")
MALE_GIVEN = "伟强磊军勇杰涛明超刚平辉鹏华飞鑫波斌宇浩凯健俊帆帅旭宁龙林峰建国志新海东文斌"
FEMALE_GIVEN = "芳娜敏静丽艳娟霞燕玲丹萍红琳雪慧颖倩婷晶洁岚瑶琪璐蕾薇欣悦怡佳梅兰莉菲"

POSITION_TEXTS = ["学校党政领导正职", "学校党政领导副职", "教研机构领导正职",
                  "教研机构领导副职", "未担任校级领导职务"]
SCHOOL_POSITION_TITLES = {"149", "150", "249", "250"}
LAW_COMMITTEES = {"236", "237"}
COLLEGE_LENGTH_TITLES = {"187", "259", "243"}
STAGES = {"1": ("GZ", "ZX", "GCX"), "2": ("CZ", "ZX", "CX", "GCX"),
          "3": ("CX", "XX", "GCX"), "4": ("YEY",)}

# Families of work: where the applicants work, what they studied and where,
# and which department of the district reports them upward.
FAMILIES = {
    "engineering": dict(
        dept="004",
        companies=[("西郊区建筑设计院", "02"), ("东岭建工集团西郊分公司", "03"),
                   ("西郊区市政工程管理处", "02"), ("西郊区电力工程公司", "03"),
                   ("东岭精工机械有限公司", "04"), ("西郊区住房和城乡建设局", "01")],
        colleges={"01": "东岭理工大学", "02": "东岭理工大学", "22": "东岭大学", "24": "东岭理工大学",
                  "06": "东岭建筑大学", "07": "东岭工业职业技术学院", "08": "西郊区职业中专",
                  "09": "西郊区第二中学"},
        subjects={"101": "机械设计制造及其自动化", "102": "电气工程及其自动化", "103": "土木工程",
                  "104": "化学工程与工艺", "105": "电子信息工程", "541": "物理学", "542": "化学",
                  "543": "生物科学", "544": "医学检验技术", "545": "计算机科学与技术"}),
    "health": dict(
        dept="002",
        companies=[("西郊区人民医院", "02"), ("西郊区中医院", "02"), ("西郊区妇幼保健院", "02"),
                   ("西郊区疾病预防控制中心", "02"), ("西郊区社区卫生服务中心", "02"),
                   ("西郊仁和医院有限公司", "04")],
        colleges={"01": "东岭医科大学", "02": "东岭医科大学", "22": "东岭中医药大学", "24": "东岭医科大学",
                  "06": "东岭医科大学", "07": "东岭卫生职业学院", "08": "东岭卫生学校", "09": "西郊区第一中学"},
        subjects={"601": "临床医学", "602": "临床医学", "603": "药学", "604": "护理学",
                  "605": "医学检验技术", "751": "公共事业管理", "752": "预防医学", "753": "预防医学",
                  "754": "卫生监督", "755": "妇幼保健医学", "756": "全科医学", "757": "职业卫生",
                  "758": "卫生信息管理"}),
    "teaching": dict(
        dept="001",
        companies=[("西郊区第一中学", "02"), ("西郊区第二中学", "02"), ("西郊区实验中学", "02")],
        companies_by={"3": [("西郊区实验小学", "02"), ("西郊区育才小学", "02"), ("西郊区城关小学", "02")],
                      "4": [("西郊区中心幼儿园", "02"), ("西郊区阳光幼儿园", "04")]},
        colleges={"01": "东岭师范大学", "02": "东岭师范大学", "22": "东岭师范大学", "24": "东岭师范大学",
                  "06": "东岭师范学院", "07": "东岭幼儿师范专科学校", "08": "东岭幼儿师范学校",
                  "09": "西郊区第一中学"},
        subjects={"701": "汉语言文学", "702": "数学与应用数学", "703": "英语", "704": "物理学",
                  "705": "化学", "706": "生物科学", "707": "思想政治教育", "708": "历史学",
                  "709": "地理科学", "710": "科学教育", "711": "小学教育", "712": "音乐学",
                  "713": "体育教育", "714": "美术学", "715": "计算机科学与技术", "716": "心理学",
                  "717": "学前教育"}),
    "vocational": dict(
        dept="001",
        companies=[("西郊区职业中专", "02"), ("西郊区卫生学校", "02"), ("东岭华信职业学校", "04")],
        colleges={"01": "东岭师范大学", "02": "东岭理工大学", "22": "东岭师范大学", "24": "东岭师范大学",
                  "06": "东岭师范学院", "07": "东岭工业职业技术学院", "08": "西郊区职业中专",
                  "09": "西郊区第二中学"},
        subjects={"401": "汉语言文学", "402": "数学与应用数学", "403": "英语", "411": "机械电子工程",
                  "432": "职业技术教育"}),
    "agriculture": dict(
        dept="003",
        companies=[("西郊区农业技术推广中心", "02"), ("西郊区畜牧兽医站", "02"),
                   ("西郊区林业工作站", "02"), ("东岭丰禾农业科技有限公司", "04"),
                   ("西郊区农业农村局", "01")],
        colleges={"01": "东岭农业大学", "02": "东岭农业大学", "22": "东岭农业大学", "24": "东岭农业大学",
                  "06": "东岭农业大学", "07": "东岭农业职业技术学院", "08": "东岭农业学校",
                  "09": "西郊区第二中学"},
        subjects={"201": "农学", "202": "植物保护", "203": "动物医学", "204": "林学"}),
    "finance": dict(
        dept="005",
        companies=[("西郊区财政局", "01"), ("西郊区统计局", "01"), ("西郊区审计局", "01"),
                   ("东岭农商银行西郊支行", "03"), ("西郊区国有资产经营公司", "03"),
                   ("东岭信达会计师事务所", "04")],
        colleges={"01": "东岭财经学院", "02": "东岭财经学院", "22": "东岭大学", "24": "东岭财经学院",
                  "06": "东岭财经学院", "07": "东岭经济管理干部学院", "08": "东岭财会学校",
                  "09": "西郊区第一中学"},
        subjects={"301": "经济学", "302": "金融学", "303": "统计学", "304": "审计学", "305": "会计学",
                  "306": "税收学"}),
    "security": dict(
        dept=None,
        companies=[("西郊区公安分局", "01"), ("西郊区司法局", "01"), ("东岭明正司法鉴定所", "04")],
        colleges={"01": "东岭政法学院", "02": "东岭政法学院", "22": "东岭政法学院", "24": "东岭政法学院",
                  "06": "东岭政法学院", "07": "东岭警官职业学院", "08": "东岭警官职业学院",
                  "09": "西郊区第一中学"},
        subjects={"801": "刑事科学技术", "802": "法医学", "803": "法学"}),
    "culture": dict(
        dept="006",
        companies=[("西郊区文化馆", "02"), ("西郊区艺术团", "02")],
        companies_by={"571": [("西郊区业余体校", "02")], "581": [("西郊区业余体校", "02"), ("西郊区武术馆", "02")],
                      "901": [("西郊区档案馆", "02"), ("西郊区城建档案馆", "02")],
                      "911": [("西郊区融媒体中心", "02")], "921": [("东岭出版社西郊分社", "03")]},
        colleges={"01": "东岭大学", "02": "东岭大学", "22": "东岭大学", "24": "东岭大学",
                  "06": "东岭艺术学院", "07": "东岭文化艺术职业学院", "08": "东岭艺术学校",
                  "09": "西郊区第一中学"},
        subjects={"351": "舞蹈表演", "352": "音乐表演", "353": "音乐表演", "571": "运动训练",
                  "581": "武术与民族传统体育", "901": "档案学", "911": "新闻学", "921": "编辑出版学"}),
}

# What the applicants apply for: committee, family, weight, and the titles
# with the post held now and the specialties that go with each.
TRACKS = [
    # senior
    ("101", "engineering", 7, [("101", "工程师", None), ("102", "高级工程师", None)]),
    ("109", "health", 8, [("120", "副主任医师", ["601", "602", "605"]), ("121", "主治医师", ["601", "602", "605", "752", "753", "756"]),
                          ("125", "副主任药师", ["603"]), ("126", "主管药师", ["603"])]),
    ("116", "vocational", 3, [("140", "讲师", None)]),
    ("117", "agriculture", 3, [("160", "高级农艺师", None), ("161", "农艺师", None)]),
    ("123", "teaching", 7, [("145", "中学高级教师", None), ("149", "中学一级教师", None), ("150", "小学一级教师", None)]),
    ("133", "finance", 3, [("130", "经济师", ["301", "302", "306"]), ("131", "审计师", ["304"])]),
    ("144", "finance", 4, [("180", "高级会计师", ["305"]), ("187", "会计师", ["305", "304"])]),
    # intermediate
    ("201", "engineering", 10, [("201", "助理工程师", None)]),
    ("209", "health", 12, [("220", "医师", ["601", "602", "605"]), ("224", "药师", ["603"]), ("225", "护师", ["604"])]),
    ("216", "vocational", 3, [("240", "助理讲师", None)]),
    ("217", "agriculture", 4, [("260", "助理农艺师", ["201", "202", "204"]), ("261", "助理畜牧师", ["203"])]),
    ("223", "teaching", 9, [("249", "中学二级教师", None), ("250", "小学二级教师", None)]),
    ("501", "teaching", 2, [("249", "中学二级教师", None)]),
    ("502", "teaching", 2, [("250", "小学二级教师", None)]),
    ("236", "security", 2, [("230", "警务技术员", ["801", "802"])]),
    ("237", "security", 2, [("235", "法医士", ["802", "803"])]),
    ("244", "finance", 6, [("255", "助理会计师", ["306"]), ("259", "助理会计师", ["305", "304"])]),
    ("245", "finance", 3, [("243", "助理统计师", ["303"])]),
    # junior: the district's initial committees and a few junior committees of the city
    ("401", "engineering", 11, [("301", "技术员", ["101", "102", "103", "104", "105"]), ("302", "见习技术员", ["101", "102", "103", "105"]),
                                ("343", "实验员", ["541", "542", "543", "544", "545"]), ("344", "见习实验员", ["541", "542", "545"])]),
    ("402", "health", 12, [("310", "医士", ["601", "602"]), ("311", "药士", ["603"]), ("312", "护士", ["604"]), ("313", "见习医士", ["601", "605"])]),
    ("403", "teaching", 12, [("320", "见习教师", None), ("321", "见习教师", None), ("322", "见习教师", None)]),
    ("404", "finance", 10, [("325", "经济员", ["301", "302", "306"]), ("330", "会计员", ["305", "304"]), ("331", "见习会计员", ["305"])]),
    ("405", "agriculture", 6, [("335", "技术员", ["201", "202", "204"]), ("336", "见习技术员", ["201", "203", "204"])]),
    ("307", "vocational", 2, [("340", "见习教师", None)]),
    ("309", "culture", 3, [("346", "四级演员", ["351", "352", "353"])]),
    ("310", "culture", 3, [("356", "见习教练", ["571"]), ("357", "见习演员", ["581"])]),
    ("360", "culture", 2, [("350", "管理员", ["901"])]),
    ("362", "culture", 2, [("352", "见习记者", ["911"])]),
    ("363", "culture", 1, [("354", "见习编辑", ["921"])]),
]

TEACHER_STAGES = {"145": "1234", "149": "12", "150": "3", "249": "12", "250": "3",
                  "320": "12", "321": "3", "322": "4"}
TYPED_716 = ["心理健康", "书法", "综合实践", "劳动教育", "科学探究"]
TYPED_411 = ["机电一体化", "数控技术", "汽车运用与维修", "电子商务"]
FREE_POSITIONS = ["科长", "副科长", "主任", "副主任", "组长", "副院长", "教研组长", "年级组长"]
TRANSFER_POSTS = {"01": ["经济师", "讲师", "会计师"], "02": ["助理经济师", "助理会计师", "技术员"]}

BIRTH_RANGE = {"01": (1976, 1988), "02": (1980, 1996), "03": (1990, 2003)}
GRADUATION_AGE = {"01": 29, "02": 25, "22": 25, "24": 25, "04": 23, "06": 22, "07": 21, "08": 19, "09": 18}
EDUCATIONS = {"01": [("06", 55), ("02", 20), ("01", 5), ("22", 5), ("24", 3), ("07+06", 12)],
              "02": [("06", 50), ("07", 25), ("02", 8), ("22", 4), ("07+06", 13)],
              "03": [("07", 40), ("06", 30), ("08", 22), ("09", 8)]}
ENGLISH = {"01": [("01", 55), ("06", 12), ("07", 10), ("05", 18), ("04", 5)],
           "02": [("02", 50), ("01", 15), ("05", 15), ("06", 8), ("07", 8), ("04", 4)],
           "03": [("03", 60), ("02", 20), ("07", 15), ("06", 5)]}
COMPUTER = [("01", 60), ("04", 15), ("05", 10), ("03", 7), ("07", 5), ("02", 3)]
CLASSES = {"01": [("01", 80), ("03", 5), ("04", 5), ("05", 5), ("07", 5)],
           "02": [("01", 80), ("03", 5), ("04", 5), ("05", 5), ("07", 5)],
           "03": [("01", 80), ("05", 6), ("06", 7), ("07", 7)]}


class Rng:
    """Draws from random.random() only, whose sequence for a seed every Python 3 keeps."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def below(self, n):
        return min(int(self.r.random() * n), n - 1)

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def between(self, lo, hi):
        return lo + self.below(hi - lo + 1)

    def weighted(self, pairs):
        total = sum(w for _, w in pairs)
        x = self.r.random() * total
        for value, w in pairs:
            x -= w
            if x < 0:
                return value
        return pairs[-1][0]

    def chance(self, p):
        return self.r.random() < p


# ---- the kit's table sources -------------------------------------------------

def split_values(line):
    values, cur, i = [], "", 0
    while i < len(line):
        c = line[i]
        if c == "\\" and i + 1 < len(line):
            nxt = line[i + 1]
            cur += {"|": "|", "\\": "\\", "n": "\n"}.get(nxt, "\\" + nxt)
            i += 2
            continue
        if c == "|":
            values.append(cur)
            cur = ""
        else:
            cur += c
        i += 1
    values.append(cur)
    return values


def read_source(path):
    fields, rows, in_rows = [], [], False
    with open(path, encoding="utf-8-sig") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            if line.startswith("#") or not line.strip():
                continue
            if not in_rows:
                if line.strip() == "ROWS":
                    in_rows = True
                elif line.startswith("FIELD"):
                    fields.append(line.split()[1:])
                continue
            values = split_values(line)
            rows.append(dict(zip([f[0] for f in fields], [v.strip() for v in values])))
    return fields, rows


class Tables:
    def __init__(self, kit):
        def table(name):
            for folder in ("demo/CODE", "tables/CODE"):
                path = os.path.join(kit, folder, name + ".txt")
                if os.path.exists(path):
                    return read_source(path)[1]
            raise SystemExit("demo_data: no source for %s in %s" % (name, kit))

        self.specgrp = {r["CODE"]: r for r in table("SPECGRP")}
        self.specgrp_order = [r["CODE"] for r in table("SPECGRP")]
        self.proff = {}
        for r in table("PROFF"):
            self.proff.setdefault(r["CODE"], r)
        self.proff_order = [r["CODE"] for r in table("PROFF")]
        self.spefield = [r for r in table("SPEFIELD")]
        self.proff1 = [r["CODE"] for r in table("PROFF1")]
        self.educ = {r["CODE"] for r in table("EDUC")}
        self.english = {r["CODE"] for r in table("ENGLISH")} | {"07"}
        self.computer = {r["CODE"] for r in table("COMPUTER")} | {"07"}
        self.noans = {r["CODE"] for r in table("NOANS")}
        self.klass = {r["CODE"] for r in table("CLASS")}
        self.owner = {r["CODE"] for r in table("OWNER")}
        self.level = {r["CODE"] for r in table("LEVEL")}
        self.courses = [(r["CODE1"], r["NAME"]) for r in table("2021中职专业表")]
        self.firstgrp = table("FIRSTGRP")
        self.subcomp = {r["CODE"][3:]: r["NAME"] for r in table("SUBCOMP")}
        company = table("COMPANY")
        if not company or company[0]["DEPART"] != OWN_UNIT:
            raise SystemExit("demo_data: the demo's own unit is not %s" % OWN_UNIT)
        check = table("CHECK")
        self.check = [[0] * 23 for _ in range(26)]  # 1-based rows and columns
        for n, r in enumerate(check[:24], start=1):
            for k in range(1, 12):
                self.check[n][k] = int(r["A%d" % k] or 0)
                self.check[n][k + 11] = int(r["B%d" % k] or 0)

    def committee_name(self, code):
        if code.startswith("4"):
            for r in self.firstgrp:
                if r["CODE"] == code:
                    return r["NAME"]
            raise SystemExit("demo_data: committee %s is not in FIRSTGRP" % code)
        return self.specgrp[code]["NAME"]

    def members(self, code):
        return [r["SUBCODE"] for r in self.firstgrp if r["CODE"] == code]

    def in_range(self, code, committee, start, end):
        lo, hi = int(self.specgrp[committee][start]), int(self.specgrp[committee][end])
        return lo <= int(code) <= hi

    def titles(self, committee):
        groups = self.members(committee) if committee.startswith("4") else [committee]
        return {c for g in groups for c in self.proff_order if self.in_range(c, g, "STARTPROFF", "ENDPROFF")}

    def specialties(self, committee, stage):
        """The codes the entry form's specialty list offers."""
        if "中小学教师" in self.committee_name(committee):
            tags = STAGES[stage]
            return {r["CODE"] for r in self.spefield if r["XUEDUAN"].startswith(tags)}
        groups = self.members(committee) if committee.startswith("4") else [committee]
        codes = {r["CODE"] for g in groups for r in self.spefield
                 if self.in_range(r["CODE"], g, "STARTSPEC", "ENDSPEC")}
        if committee == "109":
            codes |= {str(c) for c in range(751, 759)}
        return codes

    def a(self, row, educ):
        return self.check[row][educ] if 1 <= row <= 25 and 1 <= educ <= 22 else 0

    def b(self, row, educ):
        return self.check[row][educ + 11] if 1 <= row <= 25 and 1 <= educ + 11 <= 22 else 0


# ---- the rules the save applies ----------------------------------------------

def check_digit(first17):
    return ID_CHECK[sum(int(d) * w for d, w in zip(first17, ID_WEIGHTS)) % 11]


def eligible(t, p, year=REFERENCE_YEAR, unit=OWN_UNIT):
    """The eligibility rule over an applicant's stored values (as the save reads them)."""
    T = int(t.proff[p["NPROFF"]]["CHECKID"] or 0)
    D = int(p["DAGE"])
    P = int(p["TOTAL1"]) + int(p["TOTAL2"] or 0)
    g1 = int(p["GRADDATE1"][:4] or 0)
    g2 = int(p["GRADDATE2"][:4].strip() or 0) if p["EDUC2"] else 0
    G1, G2 = year - g1, year - g2
    if T == 5 and p["OPROFF1"].startswith("主管"):
        T = 4
    E1 = int(p["EDUC1"] or 0)
    E2 = int(p["EDUC2"] or 0) or 11
    E1, E2 = (4 if E1 == 24 else E1), (4 if E2 == 24 else E2)
    if E1 == 21 or E2 == 21 or ((E1 == 22 or E2 == 22) and min(E1, E2) > 1):
        D, P = D + 1, P + 1
    E1, E2 = {21: 1, 22: 2}.get(E1, E1), {21: 1, 22: 2}.get(E2, E2)
    old = (T == 11 and E1 >= 7) or T == 16
    if not old:
        Y1, Y2 = (0 if G1 > 60 else P), (0 if G2 > 60 else P)
    elif p["FENLIU"] == "T":
        Y1, Y2 = (0 if G1 > 60 else G1), (0 if G2 > 60 else G2)
    else:
        Y1, Y2 = G1, G2
    if E1 == 7 and 1972 <= g1 <= 1981:
        E1 = 6
    if E2 == 7 and 1972 <= g2 <= 1981:
        E2 = 6
    q = p["DSPEC1"][:1]
    klass, level = p["CLASS"], p["LEVEL"]
    ok = False

    def passes(oldrule, R, E, Y, d):
        if not 1 <= E <= 12:
            return False
        if oldrule:
            return P >= t.b(R, E) and min(d, Y) >= t.a(R, E)
        return Y >= t.b(R, E) and d >= t.a(R, E)

    if klass == "01" and 1 <= T <= 25:
        R = T
        if R in (13, 14) and q == "1":
            R = 12
        if p["DSPEC"] == "581" and q == "2":
            R -= 1
        if R == 2 and q == "1":
            R = 6
        if R == 15 and q == "1":
            R = 13
        if 1 <= R <= 25:
            d1 = D - 1 if R in (18, 9) and q == "2" and E1 == 7 else D
            d2 = D - 1 if R in (17, 9) and q == "2" and E2 == 7 and E1 != 7 else D
            ok = passes(old, R, E1, Y1, d1) or passes(old, R, E2, Y2, d2)
    elif klass == "03" and 1 <= T <= 25:
        ok = any(1 <= E <= 12 and Y >= max(6, t.b(T, E)) and D >= t.a(T, E) - 20
                 for E, Y in ((E1, Y1), (E2, Y2)))
    elif klass == "04":
        ok = int(p["EXCELLENT"]) >= 1
    elif klass in ("05", "07"):
        ok = True
    if level == "03":
        ok = True
    born = int(p["BIRTHDATE"][:4])
    total = int(p["EXCELLENT"]) + int(p["GOOD"]) + int(p["PASS"])
    if (year - born > 60 and not unit.startswith("724")) or not 1 <= total <= 5 or (level != "03" and int(p["PASS"]) > 1):
        ok = False
    return ok


def regional_ok(p, year=REFERENCE_YEAR):
    male = p["SEX"] == "T"
    limit = (50 if male else 45) if p["LEVEL"] == "01" else (45 if male else 40)
    return year - int(p["BIRTHDATE"][:4]) >= limit


def age_exemption_offered(male, age, computer):
    return age >= 50 if computer else age >= (55 if male else 50)


def gbk_width(s):
    return len(s.encode("gbk"))


WIDTHS = {"NAME": 8, "COMPANY": 40, "COLLEGE1": 24, "SSPEC1": 24, "COLLEGE2": 24, "SSPEC2": 24,
          "DSPEC1": 36, "OPROFF1": 18, "OPROFF2": 18, "POSITION": 20, "GRADDATE1": 7, "GRADDATE2": 7}


def save_problems(t, p):
    """What the entry's save would refuse in the stored values (the widths too)."""
    problems = []
    for field, width in WIDTHS.items():
        if gbk_width(p[field]) > width:
            problems.append("%s is %d bytes wide, the field %d" % (field, gbk_width(p[field]), width))
    if p["OWNER"] not in t.owner or p["LEVEL"] not in t.level or p["CLASS"] not in t.klass:
        problems.append("a code outside its table")
    if p["EDUC1"] not in t.educ or (p["EDUC2"] and p["EDUC2"] not in t.educ):
        problems.append("an education outside EDUC")
    if p["CLASS"] != "05" and (p["ENGLISH"] not in t.english or p["COMPUTER"] not in t.computer):
        problems.append("a result outside its list")
    if p["NOEDUC"] not in t.noans:
        problems.append("an ability-test state outside NOANS")
    if p["NPROFF"] not in t.titles(p["SPECGRP"]):
        problems.append("title %s is not offered by committee %s" % (p["NPROFF"], p["SPECGRP"]))
    stage = p["DSPEC1"][:1] if "中小学教师" in t.committee_name(p["SPECGRP"]) else None
    if p["DSPEC"] not in t.specialties(p["SPECGRP"], stage):
        problems.append("specialty %s is not offered by committee %s" % (p["DSPEC"], p["SPECGRP"]))
    if p["NPROFF1"] and (p["NPROFF1"] not in t.proff1 or p["NPROFF1"] == p["NPROFF"]):
        problems.append("a second title outside PROFF1")
    if max(int(p["DAGE"]), int(p["TOTAL1"]), int(p["TOTAL2"])) >= 50:
        problems.append("years of 50 or more")
    if p["ENGLISH"] == "05" and not regional_ok(p):
        problems.append("请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！")
    if p["NPROFF"] in SCHOOL_POSITION_TITLES and not any(p["POSITION"].startswith(x) for x in POSITION_TEXTS):
        problems.append("中小学教师申报需选择输入行政职务！")
    return problems


# ---- one applicant -----------------------------------------------------------

class Generator:
    def __init__(self, tables):
        self.t = tables
        self.rng = Rng(SEED)
        self.ids = set()

    def person(self, level, born_range=None):
        rng = self.rng
        male = rng.chance(0.5)
        lo, hi = born_range or BIRTH_RANGE[level]
        year = rng.between(lo, hi)
        month, day = rng.between(1, 12), rng.between(1, 28)
        while True:
            seq = rng.between(0, 99) * 10 + int(rng.pick("13579") if male else rng.pick("02468"))
            first17 = "%s%04d%02d%02d%03d" % (rng.pick(AREAS), year, month, day, int(seq))
            pid = first17 + check_digit(first17)
            if pid not in self.ids:
                self.ids.add(pid)
                break
        given = MALE_GIVEN if male else FEMALE_GIVEN
        name = rng.pick(SURNAMES) + "".join(rng.pick(given) for _ in range(1 if rng.chance(0.35) else 2))
        return dict(NAME=name, ID=pid, SEX="T" if male else "F",
                    BIRTHDATE="%04d.%02d.%02d" % (year, month, day))

    def education(self, fam, educ, born, subject, grad_age=None):
        rng = self.rng
        year = born + (grad_age or GRADUATION_AGE[educ]) + rng.between(0, 1)
        year = min(year, REFERENCE_YEAR - 1)
        month = rng.weighted([("07", 70), ("06", 20), ("01", 5), ("12", 5)])
        school = "" if educ == "11" else fam["colleges"].get(educ, fam["colleges"]["06"])
        if educ in ("09", "11", "12"):
            subject = ""
        return "%04d.%s" % (year, month), school, subject

    def applicant(self, track, force=None):
        """One applicant of the track; `force` sets values for the marked ones."""
        t, rng = self.t, self.rng
        committee, family, _, titles = track
        fam = FAMILIES[family]
        level = "01" if committee[0] == "1" else "03" if committee[0] in "34" else "02"
        title, post, specialties = rng.pick(titles)
        force = force or {}
        p = self.person(level, force.get("born"))
        born = int(p["BIRTHDATE"][:4])
        male = p["SEX"] == "T"
        age = REFERENCE_YEAR - born
        klass = force.get("CLASS") or rng.weighted(CLASSES[level])
        teacher = "中小学教师" in t.committee_name(committee)

        # specialty and its qualifier
        qualifier = ""
        if teacher:
            stage = rng.pick(TEACHER_STAGES[title])
            offered = sorted(t.specialties(committee, stage))
            dspec = "717" if stage == "4" else rng.pick([c for c in offered if c in fam["subjects"] and c != "717"])
            qualifier = stage + (rng.pick(TYPED_716) if dspec == "716" else "")
        else:
            dspec = rng.pick(specialties or sorted(c for c in t.specialties(committee, None) if c in fam["subjects"]))
            if dspec == "581":
                qualifier = rng.pick("12")
            elif dspec == "411":
                qualifier = rng.pick(TYPED_411)
            elif dspec == "432":
                code1, cname = rng.pick(t.courses)
                qualifier = code1 + cname
        subject = fam["subjects"].get(dspec, "")
        by = fam.get("companies_by", {})
        company, owner = rng.pick(by.get(qualifier[:1] if teacher else dspec, fam["companies"]))

        # educations
        plan = force.get("educ") or rng.weighted(EDUCATIONS[level])
        second = None
        if plan == "07+06":
            g2, c2, s2 = self.education(fam, "07", born, subject)
            g1, c1, s1 = self.education(fam, "06", born, subject, GRADUATION_AGE["07"] + 3)
            c1 = "东岭广播电视大学"
            second = (g2, c2, s2, "07")
            educ1 = "06"
        else:
            educ1 = plan
            g1, c1, s1 = self.education(fam, educ1, born, subject)
        grad1 = int(g1[:4])
        # Leaving a junior-college education at 236 or 237 asks whether it was law.
        if committee in LAW_COMMITTEES and (educ1 == "07" or (second and second[3] == "07")):
            qualifier = rng.pick("12")
            if qualifier == "1" and educ1 == "07":
                s1 = "法律事务(法律)"
            elif qualifier == "1":
                second = (second[0], second[1], "法律事务(法律)", second[3])
        if title in COLLEGE_LENGTH_TITLES and (educ1 == "07" or (second and second[3] == "07")):
            qualifier = rng.pick("12")

        career = REFERENCE_YEAR - (int(second[0][:4]) if second else grad1)
        if career < 1:
            return None
        dage = max(1, career - rng.between(0, 2))
        if level == "03":
            total1 = rng.between(1, max(1, min(dage, 4)))
        else:
            total1 = rng.between(max(1, dage // 3), max(1, dage - 1))
        if force.get("TOTAL1") is not None:
            total1 = force["TOTAL1"]
        oproff1 = post
        if klass == "03":
            oproff1 = rng.pick(TRANSFER_POSTS[level])
        fenliu = "F"
        if klass == "07" and rng.chance(0.25):
            fenliu, oproff1, total1, company, owner = "T", "", 0, "西郊区机关事务管理局", "01"
        oproff2, total2 = "", 0
        if oproff1 and total1 >= 4 and rng.chance(0.15):
            total2 = rng.between(1, total1 - 2)
            total1 -= total2
            oproff2 = oproff1

        # appraisals of the last five years
        total = max(1, min(5, career))
        excellent = rng.weighted([(0, 45), (1, 35), (2, 15), (3, 5)])
        excellent = min(excellent, total)
        pazz = 1 if rng.chance(0.06) and total - excellent >= 1 else 0
        if klass == "04":
            excellent = max(excellent, 2)
        if "EXCELLENT" in force:
            excellent = force["EXCELLENT"]
        if "PASS" in force:
            pazz = force["PASS"]
        excellent = min(excellent, total)
        good = max(0, total - excellent - pazz)

        # results
        english = computer = ""
        if klass != "05":
            while True:
                english = force.get("ENGLISH") or rng.weighted(ENGLISH[level])
                if english == "05" and not force.get("ENGLISH"):
                    if not regional_ok(dict(p, LEVEL=level)):
                        continue
                if english == "04" and not age_exemption_offered(male, age, False):
                    continue
                break
            while True:
                computer = rng.weighted(COMPUTER)
                if computer == "02" and not age_exemption_offered(male, age, True):
                    continue
                break
        if klass in ("04", "06"):
            noeduc = rng.weighted([("01", 60), ("05", 40)])
        else:
            noeduc = rng.weighted([("00", 85), ("05", 10), ("01", 5)])

        if title in SCHOOL_POSITION_TITLES:
            position = rng.weighted([(POSITION_TEXTS[4], 70), (POSITION_TEXTS[1], 10), (POSITION_TEXTS[0], 5),
                                     (POSITION_TEXTS[3], 10), (POSITION_TEXTS[2], 5)])
        else:
            position = rng.pick(FREE_POSITIONS) if rng.chance(0.2) else ""
        if "POSITION" in force:
            position = force["POSITION"]

        second_title = ""
        if level != "03" and rng.chance(0.06):
            choices = [c for c in t.proff1 if c != title and c[0] == title[0]]
            if choices:
                second_title = rng.pick(choices)

        p.update(COMPANY=company, OWNER=owner, LEVEL=level, SPECGRP=committee, CLASS=klass, FENLIU=fenliu,
                 GRADDATE1=g1, COLLEGE1=c1, SSPEC1=s1, EDUC1=educ1,
                 GRADDATE2=second[0] if second else "19.", COLLEGE2=second[1] if second else "",
                 SSPEC2=second[2] if second else "", EDUC2=second[3] if second else "",
                 DSPEC=dspec, DSPEC1=qualifier, DAGE=str(dage), OPROFF1=oproff1, TOTAL1=str(total1),
                 OPROFF2=oproff2, TOTAL2=str(total2), NPROFF=title, NPROFF1=second_title,
                 EXCELLENT=str(excellent), GOOD=str(good), PASS=str(pazz), ENGLISH=english,
                 COMPUTER=computer, NOEDUC=noeduc, REEDUC="T" if rng.chance(0.8) else "F",
                 POSITION=position, PRINTID="F")  # the entry stores PRINTID false
        return p


# ---- the office's year --------------------------------------------------------

def track_of(committee):
    return next(tr for tr in TRACKS if tr[0] == committee)


# The applicants refused on purpose: the committee, what is forced, the key
# the test reads and why.
REFUSED = [
    ("201", dict(born=(1963, 1963), CLASS="01"), "age",
     "born in 1963, older than 60: the age veto, which only installations of unit 724 escape"),
    ("209", dict(CLASS="01", PASS=2), "basic-competence",
     "two 基本称职 ratings at level 02: the basic-competence veto"),
    ("101", dict(CLASS="04", EXCELLENT=0), "no-excellent",
     "an exceptional promotion (04) without an 优秀 rating"),
    ("109", dict(CLASS="01", TOTAL1=2, educ="06"), "years-in-post",
     "two years in post, fewer than its check type asks of a bachelor"),
    ("223", dict(CLASS="01", POSITION=""), "error:中小学教师申报需选择输入行政职务！",
     "a school teacher's title without the school position"),
    ("201", dict(CLASS="01", born=(1994, 1996), ENGLISH="05"),
     "error:请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！",
     "the regional exemption claimed by an applicant under 40"),
]


def refused_ok(t, p, key):
    """Whether a marked applicant fails for the reason it is marked with, and for no other."""
    problems = save_problems(t, p)
    if key.startswith("error:"):
        return problems == [key[len("error:"):]]
    if problems or eligible(t, p):
        return False
    mended = dict(p)
    if key == "age":
        return eligible(t, p, unit="724")
    if key == "basic-competence":
        mended["PASS"], mended["GOOD"] = "1", str(int(p["GOOD"]) + 1)
    elif key == "no-excellent":
        mended["EXCELLENT"], mended["GOOD"] = "1", str(max(0, int(p["GOOD"]) - 1))
    elif key == "years-in-post":
        mended["TOTAL1"] = str(int(p["TOTAL1"]) + 10)
    return eligible(t, mended)


def make_year(t):
    gen = Generator(t)
    rng = gen.rng
    weights = [(tr, tr[2]) for tr in TRACKS]
    people = []
    while len(people) < APPLICANTS - len(REFUSED):
        track = rng.weighted(weights)
        p = gen.applicant(track)
        if p is None or save_problems(t, p) or not eligible(t, p):
            continue
        people.append(p)
    refused = []
    for committee, force, key, why in REFUSED:
        for _ in range(1000):
            p = gen.applicant(track_of(committee), force)
            if p is not None and refused_ok(t, p, key):
                break
        else:
            raise SystemExit("demo_data: no applicant fails for %s" % key)
        p["_refused"] = (key, why)
        refused.append(p)

    # Who came how: entered here, or received from a department (by the
    # family's department) or from basic units, in batches over the year.
    local, by_dept, basic = [], {}, []
    for p in people + refused:
        dept = FAMILIES[next(tr[1] for tr in TRACKS if tr[0] == p["SPECGRP"])]["dept"]
        way = rng.weighted([("local", 50), ("dept", 38), ("basic", 12)]) if dept else \
            rng.weighted([("local", 70), ("basic", 30)])
        if "_refused" in p:
            way = "basic" if way == "local" else way
        if way == "dept":
            by_dept.setdefault(dept, []).append(p)
        elif way == "basic":
            basic.append(p)
        else:
            local.append(p)

    events = []  # (date, time, applicant)
    for p in local:
        events.append((entry_day(rng), "%02d:%02d:%02d" % (rng.between(8, 17), rng.between(0, 59), rng.between(0, 59)), p))
    batches = [("NONE", basic[i:i + 8]) for i in range(0, len(basic), 8)]
    for dept in sorted(by_dept):
        group = by_dept[dept]
        size = max(6, (len(group) + 2) // 3)
        batches += [(dept, group[i:i + size]) for i in range(0, len(group), size)]
    for sender, group in batches:
        day = entry_day(rng)
        user = rng.weighted([("102", 70), ("104", 30)])
        seconds = rng.between(9, 15) * 3600 + rng.between(0, 59) * 60
        for p in group:
            seconds += rng.between(40, 150)
            p["_received"] = dict(SUBCOMP="E" if sender == "NONE" else sender, USERID=user, RCVDATE=day,
                                  RCVTIME="%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60),
                                  PRINTID="T")
            events.append((day, p["_received"]["RCVTIME"], p))
    events.sort(key=lambda e: (e[0], e[1]))
    order = [p for _, _, p in events]

    # Numbering on receipt: an initial committee's applicant received from a
    # department takes the committee's next bag number.
    counters = {}
    for p in order:
        r = p.get("_received")
        if r and r["SUBCOMP"] != "E" and p["SPECGRP"].startswith("4"):
            counters[p["SPECGRP"]] = counters.get(p["SPECGRP"], 0) + 1
            p["CODE"] = r["SUBCOMP"] + p["SPECGRP"] + "%04d" % counters[p["SPECGRP"]]
        if r and not p["EDUC2"]:
            p["GRADDATE2"] = "."  # the receipt writes "." alone without a second education
    photos = [p for p in order if "_refused" not in p]
    chosen = []
    while len(chosen) < PHOTOS:
        p = rng.pick(photos)
        if p not in chosen:
            chosen.append(p)
    return order, counters, chosen


def entry_day(rng):
    month = rng.between(3, 11)
    return "2026%02d%02d" % (month, rng.between(1, 28))


# The applicant that a newcomer (and scripts/screenshots.sh) types into the
# entry form: not in the table yet, her photo already in the library.
WALK_IN = dict(NAME="林雨桐", ID_FIRST17="39011219910514122", SEX="F")


# ---- writing -----------------------------------------------------------------

def escape(v):
    return v.replace("\\", "\\\\").replace("|", "\\|").replace("\n", "\\n")


def write_perbase(kit, out, order):
    fields, _ = read_source(os.path.join(kit, "tables/DBF/PERBASE.txt"))
    names = [f[0] for f in fields]
    lines = [
        "# The demo office's applicants, made by scripts/demo_data.py (seed %d) as" % SEED,
        "# the installation's own save would store them: those entered here with",
        "# the 35 fields of the entry, those received from a department (SUBCOMP its",
        "# own part) or from basic units (SUBCOMP E) with the fields of the receipt",
        "# too, and the applicants of the initial committees received from a",
        "# department numbered on receipt. Do not edit: run the script again.",
        "#",
        "# A few are refused by the entry's save on purpose: the comment line",
        "# above each names its ID, the key of the reason and the reason.",
        "#",
    ]
    lines += ["FIELD " + " ".join(f) for f in fields]
    lines.append("ROWS")
    for p in order:
        row = dict(p)
        row.update(p.get("_received", {}))
        if "_refused" in p:
            key, why = p["_refused"]
            lines.append("# refused %s %s: %s" % (p["ID"], key, why))
        lines.append("|".join(escape(row.get(n, "")) for n in names))
    write(os.path.join(out, "demo/DBF/PERBASE.txt"), lines)


def write_pointer(t, out, counters):
    lines = [
        "# The counters of the demo's initial committees: the last bag number",
        "# issued to each, as its receipts left it. Made by scripts/demo_data.py.",
        "FIELD CODE C 3", "FIELD NAME C 24", "FIELD POINTER N 4", "ROWS",
    ]
    seen = []
    for r in t.firstgrp:
        if r["CODE"] not in seen:
            seen.append(r["CODE"])
            lines.append("%s|%s|%d" % (r["CODE"], r["NAME"], counters.get(r["CODE"], 0)))
    write(os.path.join(out, "demo/CODE/POINTER.txt"), lines)


def write_photos(out, chosen):
    walk_in = WALK_IN["ID_FIRST17"] + check_digit(WALK_IN["ID_FIRST17"])
    lines = [
        "# The persons whose photos lie in EMAIL/照片库 of the demo, ID|NAME|SEX",
        "# (T male); the last, marked walk-in, is not in PERBASE.DBF yet: she is",
        "# the applicant to type into the entry form. Made by scripts/demo_data.py;",
        "# lanshan-kit-photos draws the photos from it (scripts/demo_data.sh).",
    ]
    lines += ["%s|%s|%s" % (p["ID"], p["NAME"], p["SEX"]) for p in chosen]
    # Recognised persons entered here, whose photos the upward report of
    # recognised persons copies into its photo folder.
    lines += ["%s|%s|%s" % (first17 + check_digit(first17), name, sex)
              for name, first17, sex, unit, _ in RECOGNISED_MORE if unit == "810   "]
    lines.append("%s|%s|%s|walk-in" % (walk_in, WALK_IN["NAME"], WALK_IN["SEX"]))
    write(os.path.join(out, "pictures/demo-photos.txt"), lines)


# ---- documents already issued ------------------------------------------------

DOCUMENT_YEAR = "2026"
SIGNED = "20260915"          # the signing date of the documents issued
EVALUATED = {"401": "20260828", "402": "20260829", "403": "20260826", "404": "20260827", "405": "20260825"}
ASSESSED = "20260830"        # the day the test-and-assessment qualifications are obtained
AWAITING_DEPARTMENT = "006"  # its passed applicants still await their document
AUTHORITY = "西郊区职称改革工作领导小组办公室"
PREFIX = "西职任"
# The body named on the junior certificates as their issuer.
ISSUER = "西郊区人力资源和社会保障局"


def notice_type(t, p):
    """The notice type of an applicant of an initial committee: that of the
    first committee whose specialty and title ranges hold the applicant."""
    for code in t.specgrp_order:
        r = t.specgrp[code]
        try:
            if int(r["STARTSPEC"]) <= int(p["DSPEC"]) <= int(r["ENDSPEC"]) and \
                    int(r["STARTPROFF"]) <= int(p["NPROFF"]) <= int(r["ENDPROFF"]):
                return r["PTYPE"].upper()
        except ValueError:
            continue
    return "P"


# Certificate numbers go with the documents, in the order issued: the
# applicants department by department, then the recognised persons.
CERTIFICATES = []


def next_certificate():
    CERTIFICATES.append(len(CERTIFICATES) + 1)
    return CERTIFICATES[-1]


def certificate(serial):
    return "A" + OWN_UNIT + DOCUMENT_YEAR + "4" + "%05d" % serial


def issue_documents(t, order):
    """The junior applicants of the initial committees numbered on receipt
    have passed their committee's vote (audited), except every fourth; those
    of each department but one carry the document number of their
    department, in department order, signed on SIGNED. Returns the numbers
    and, per number, whether it holds evaluation and test-and-assessment
    persons. Nothing here draws from the seed."""
    passed = [p for p in order if p["SPECGRP"].startswith("4") and p.get("CODE") and p["LEVEL"] == "03"
              and "_refused" not in p]
    by_dept = {}
    for n, p in enumerate(passed):
        if n % 4 == 3:
            continue
        p["PWNO"], p["PASSNO"], p["FAILNO"], p["NONENO"] = "9", str(7 + n % 3), str(2 - n % 3), "0"
        p["TPRESULT"], p["TPINPUT"], p["TPCHECK"] = "1", "103", "104"
        by_dept.setdefault(p["CODE"][:3], []).append(p)
    numbers = []
    serial = 0
    for dept in sorted(by_dept):
        if dept == AWAITING_DEPARTMENT:
            continue
        serial += 1
        fileno = DOCUMENT_YEAR + "%04d" % serial
        kinds = set()
        for p in by_dept[dept]:
            p["ZC_FILENO"], p["ZC_FDATE"], p["ZC_FID"] = fileno, SIGNED, "104"
            p["ZC_MID"] = certificate(next_certificate())
            kinds.add(notice_type(t, p))
        numbers.append((fileno, kinds, sorted({p["SPECGRP"] for p in by_dept[dept]})))
    return numbers


def add_exceptional_city_applicants(order):
    """One applicant of the senior committee 133 and one of the intermediate
    committee 501 (committees the city authorises, whose numbers come in the
    city's return) apply as exceptional (type "04"), each with at least one
    excellent year and the ability test to sit, so that the comprehensive table of the exceptional
    review (打印 › 申报人员综合表(破格评议用)) lists them once the city's
    numbers are received. Nothing here draws from the seed."""
    for committee in ("133", "501"):
        p = next(p for p in order if p["SPECGRP"] == committee and p["CLASS"] == "01"
                 and int(p["EXCELLENT"]) >= 1 and "_refused" not in p)
        p["CLASS"], p["NOEDUC"] = "04", "01"  # an exceptional applicant sits the ability test


def add_passed_awaiting(order):
    """A numbered junior applicant of an initial committee whom the committee
    passed after the documents were issued: of those still without a vote
    (add_votes), every other one from the first carries an audited pass (9
    members, 7 for, 1 against, 1 abstention) and no document number, so that
    the list of passed applicants (下文 › 区局自评通过人员名单打印) and the
    issue of documents have someone to list. Nothing here draws from the
    seed."""
    unvoted = [p for p in order if p["SPECGRP"].startswith("4") and p.get("CODE") and p["LEVEL"] == "03"
               and "_refused" not in p and not p.get("TPINPUT")]
    for p in unvoted[::2]:
        p["PWNO"], p["PASSNO"], p["FAILNO"], p["NONENO"] = "9", "7", "1", "1"
        p["TPRESULT"], p["TPINPUT"], p["TPCHECK"] = "1", "103", "104"


# Recognised persons: name, ID (first 17), sex, unit, class, title, earlier
# date and body (classes 2 and 3), the department that reported them, and
# the document (None: awaiting one).
RECOGNISED = [
    ("周晓岚", "39010219990311102", "F", "西郊区第一中学", "1", "320", "", "", "001", "A"),
    ("钱浩", "39010319981120153", "T", "西郊区第一中学", "1", "320", "", "", "001", "A"),
    ("吴悦", "39011119990706226", "F", "西郊区实验小学", "1", "321", "", "", "001", "A"),
    ("郑凯", "39010519970215317", "T", "西郊区第二中学", "1", "320", "", "", "001", "A"),
    ("冯涛", "39011219800403293", "T", "西郊区人民医院", "2", "310", "2015/05/03", "某军区卫生技术评审委员会", "002", "B"),
    ("陈刚", "39012119820917171", "T", "西郊区疾病预防控制中心", "2", "310", "2016/10/08", "某部后勤部卫生处", "002", "B"),
    ("林静", "39018119850126242", "F", "西郊区人民医院", "3", "310", "2018/06/15", "东岭市卫生技术初级评委会", "002", "C"),
    ("罗斌", "39010219870830135", "T", "西郊区建设工程公司", "3", "301", "2019/11/20", "东岭市工程技术初级评委会", "004", "C"),
    ("唐丽", "39010319960412184", "F", "西郊区第三中学", "1", "320", "", "", "001", None),
    ("韩宇", "39011119880218315", "T", "西郊区农业技术推广站", "3", "335", "2020/09/01", "东岭市农业技术初级评委会", "003", None),
    ("许明", "39010219790512131", "T", "西郊区人民医院", "2", "310", "2017/04/12", "某军区卫生技术评审委员会", "002", None),
    ("何军", "39012119810623151", "T", "西郊区中心医院", "2", "311", "2018/09/20", "某部后勤部卫生处", "002", None),
]


# Recognised persons of the other classes and levels, awaiting no document
# (documents go to level 4 alone), for trying the entry and the modification:
# entered here (unit part "810" and blanks) or received from a department.
# Each: name, the first 17 digits of the ID, sex, the unit part, and the
# fields as the entry stores them.
RECOGNISED_MORE = [
    ("孙磊", "39010219780512301", "T", "810   ",
     dict(COMPANY="西郊区建筑设计院", OWNER="02", CLASS="2", LEVEL="3", SPECGRP="201", NPROFF="201",
          EDATE="2012/09/15", OSPECGRP="某军区工程技术评审委员会", DSPEC="101", DAGE="12",
          GRADDATE1="2000/07", COLLEGE1="东岭理工大学", SSPEC1="土木工程", EDUC1="06",
          GRADDATE2="2006/06", COLLEGE2="东岭大学", SSPEC2="结构工程", EDUC2="02")),
    ("宋佳", "39010319830726282", "F", "810   ",
     dict(COMPANY="西郊区职业中专", OWNER="02", CLASS="3", LEVEL="3", SPECGRP="222", NPROFF="240",
          EDATE="2017/12/20", OSPECGRP="东岭市中专教师中级评委会", DSPEC="432", DSPEC1="现代农艺技术",
          DAGE="10", GRADDATE1="2005/07", COLLEGE1="东岭农业大学", SSPEC1="农学", EDUC1="06")),
    ("白雪", "39011119750308246", "F", "810002",
     dict(COMPANY="西郊区人民医院", OWNER="02", CLASS="4", LEVEL="1", SPECGRP="003", NPROFF="120",
          EDATE="2021/05/10", OSPECGRP="东岭英才计划", DSPEC="601", DAGE="25",
          GRADDATE1="1998/07", COLLEGE1="东岭医科大学", SSPEC1="临床医学", EDUC1="01")),
    ("方宁", "39010520030214155", "T", "810   ",
     dict(COMPANY="东岭精工机械有限公司", OWNER="04", CLASS="1", LEVEL="5", SPECGRP="301", NPROFF="302",
          DSPEC="102", DAGE="1", GRADDATE1="2024/07", COLLEGE1="东岭工业职业技术学院",
          SSPEC1="机电一体化技术", EDUC1="07")),
    ("邱敏", "39011219791119262", "F", "810001",
     dict(COMPANY="西郊区第一中学", OWNER="02", CLASS="3", LEVEL="2", SPECGRP="123", NPROFF="149",
          EDATE="2016/08/30", OSPECGRP="外省中小学教师高级评委会", DSPEC="716", DSPEC1="书法",
          DAGE="20", GRADDATE1="2001/07", COLLEGE1="东岭师范学院", SSPEC1="汉语言文学", EDUC1="06")),
    ("江涛", "39012119860623371", "T", "810   ",
     dict(COMPANY="西郊区自来水公司", OWNER="03", CLASS="2", LEVEL="5", SPECGRP="301", NPROFF="302",
          EDATE="2010/06/01", OSPECGRP="某部工程技术评审委员会", DSPEC="103", DAGE="12",
          GRADDATE1="2006/07", COLLEGE1="东岭工业职业技术学院", SSPEC1="机电一体化技术", EDUC1="07")),
]


# The specialty, school and subject of each kind of title (by its first two digits).
RECOGNISED_STUDIES = {"32": ("701", "东岭师范学院", "汉语言文学"), "31": ("601", "东岭医科大学", "临床医学"),
                      "30": ("101", "东岭大学", "土木工程"), "33": ("201", "东岭农业大学", "农学")}


def recognised_rows(t, numbers_used):
    rows = []
    letters = {}
    for name, first17, sex, company, cls, nproff, edate, body, dept, doc in RECOGNISED:
        born = first17[6:10] + "/" + first17[10:12] + "/" + first17[12:14]
        field, college, subject = RECOGNISED_STUDIES[nproff[:2]]
        if doc is not None and doc not in letters:
            letters[doc] = DOCUMENT_YEAR + "%04d" % (numbers_used + len(letters) + 1)
        row = dict(CODE=OWN_UNIT + dept + cls + "4", NAME=name, ID=first17 + check_digit(first17), SEX=sex,
                   BIRTHDATE=born, COMPANY=company, OWNER="02", CLASS=cls, LEVEL="4", SPECGRP="3" + nproff[1:],
                   NPROFF=nproff, EDATE=edate, OSPECGRP=body, DSPEC=field, DAGE="2" if cls == "1" else "8",
                   GRADDATE1=("2022/07" if cls == "1" else "2005/07"), COLLEGE1=college, SSPEC1=subject,
                   EDUC1="06")
        if doc is not None:
            row.update(ZC_FILENO=letters[doc], ZC_FDATE=SIGNED, ZC_MID=certificate(next_certificate()))
        rows.append(row)
    for name, first17, sex, unit, fields in RECOGNISED_MORE:
        row = dict(CODE=unit + fields["CLASS"] + fields["LEVEL"], NAME=name, ID=first17 + check_digit(first17),
                   SEX=sex, BIRTHDATE=first17[6:10] + "/" + first17[10:12] + "/" + first17[12:14], **fields)
        rows.append(row)
    for row in rows:
        problems = recognition_problems(row)
        if problems:
            sys.exit("demo_data: recognised person %s would be refused: %s" % (row["NAME"], problems))
    return rows, letters


def recognition_problems(r, year=REFERENCE_YEAR):
    """The save checks of the recognition entry that demo rows could fail."""
    born = int(r["BIRTHDATE"][:4])
    male = r["SEX"] == "T"
    problems = []
    if gbk_width(r["NAME"]) < 4 or len(r["ID"]) not in (15, 18):
        problems.append("name or ID")
    if (male and born < year - 60) or (not male and born < year - 55) or born > year - 16:
        problems.append("age")
    if r["CLASS"] > "1" and not (born + 16 <= int(r["EDATE"][:4]) <= year and r.get("OSPECGRP")):
        problems.append("date or committee")
    if not 0 < int(r["DAGE"]) <= year - born - 10:
        problems.append("years in the specialty")
    if not born + 10 <= int(r["GRADDATE1"][:4]) <= year:
        problems.append("first graduation")
    if r.get("EDUC2") and not born + 15 <= int(r["GRADDATE2"][:4]) <= year:
        problems.append("second graduation")
    return problems


def write_documents(t, kit, out, numbers):
    fields, _ = read_source(os.path.join(kit, "tables/DEGREE/PERB.txt"))
    rows, letters = recognised_rows(t, len(numbers))
    last = len(numbers) + len(letters)
    head = "# Made by scripts/demo_data.py: "
    write_table(os.path.join(out, "demo/CODE/FILENO.txt"), [head + "the next free document number."],
                ["FILENO C 8"], [[DOCUMENT_YEAR + "%04d" % (last + 1)]])
    committees = sorted({c for _, kinds, groups in numbers if "P" in kinds for c in groups})
    write_table(os.path.join(out, "demo/CODE/ENDDATE.txt"),
                [head + "the evaluation dates of the committees", "# whose passed applicants have documents."],
                ["SPECGRP C 3", "ENDDATE D 8"], [[c, EVALUATED[c]] for c in committees])
    write_table(os.path.join(out, "demo/CODE/ZC_FDATE.txt"),
                [head + "the dates of the documents that hold", "# test-and-assessment persons."],
                ["FILENO C 8", "FDATE D 8", "KDATE D 8"],
                [[f, SIGNED, ASSESSED] for f, kinds, _ in numbers if "K" in kinds])
    write_table(os.path.join(out, "demo/CODE/SETFILE.txt"), [head + "the document parameters."],
                ["TITLE C 20", "FOOT C 60", "ZGB C 60"], [[PREFIX, AUTHORITY, ISSUER]])
    # The certificate counter at the last certificate issued with the documents.
    write_table(os.path.join(out, "demo/CODE/PRZC1.txt"), [head + "the certificate counter."],
                ["NAME C 40", "CODE C 9", "CODE1 C 5", "CODE2 C 5"],
                [["A" + OWN_UNIT + DOCUMENT_YEAR + "X%05d" % len(CERTIFICATES), "", "", ""]])
    lines = [head + "the recognised persons: graduates, officers and",
             "# persons transferred in reported by the departments, most with documents,",
             "# and persons of the other classes and levels, entered here or received."]
    lines += ["FIELD " + " ".join(f) for f in fields]
    lines.append("ROWS")
    for r in rows:
        lines.append("|".join(escape(r.get(f[0], "")) for f in fields))
    write(os.path.join(out, "demo/DEGREE/PERB.txt"), lines)
    write_recognition_report(out, fields, rows)


# The persons the education department 810001 reports upward: two new ones,
# one whose CODE a sender with a widened unit field shifted three places,
# and one the district holds already (the receipt can only refuse him).
REPORTED = [
    ("孙雅婷", "39010219990514202", "F", "西郊区第一中学", "1", "4", "320", "81000114"),
    ("何俊杰", "39011119990822151", "T", "西郊区实验小学", "1", "4", "321", "810001   1"),
]


def write_recognition_report(out, fields, held):
    rows = []
    for name, first17, sex, company, cls, level, nproff, code in REPORTED:
        field, college, subject = RECOGNISED_STUDIES[nproff[:2]]
        rows.append(dict(CODE=code, NAME=name, ID=first17 + check_digit(first17), SEX=sex,
                         BIRTHDATE=first17[6:10] + "/" + first17[10:12] + "/" + first17[12:14],
                         COMPANY=company, OWNER="02", CLASS=cls, LEVEL=level, SPECGRP="3" + nproff[1:],
                         NPROFF=nproff, DSPEC=field, DAGE="2", GRADDATE1="2022/07", COLLEGE1=college,
                         SSPEC1=subject, EDUC1="06"))
    again = dict(next(r for r in held if r["CODE"].startswith(OWN_UNIT + "001")))
    for f in ("ZC_FILENO", "ZC_FDATE", "ZC_MID"):
        again.pop(f, None)
    rows.append(again)
    lines = ["# Made by scripts/demo_data.py: the recognised persons the education department",
             "# 810001 reports upward, waiting in A for the district's receipt (数据接收 → 认定人员数据接收)."]
    lines += ["FIELD " + " ".join(f) for f in fields]
    lines.append("ROWS")
    for r in rows:
        lines.append("|".join(escape(r.get(f[0], "")) for f in fields))
    write(os.path.join(out, "demo/A/PERBRT.txt"), lines)


# ---- the committee members ----------------------------------------------------

# Members per panel of each committee of CMTSPECGRP.DBF; the panels the
# committee has are the ones its CODE1, CODE2 and CODE3 give.
MEMBERS_PER_PANEL = {"101": (5, 4), "109": (4, 3), "123": (6, 5), "133": (5, 0), "245": (0, 4)}
# A serial left out as if its member had been deleted: the next member of
# the committee still follows the last one.
DELETED_MEMBER = "123004"
MEMBER_UNITS = {"101": ["西郊区建设工程公司", "西郊区市政设计院", "西郊区供电局"],
                "109": ["西郊区人民医院", "西郊区中医医院", "西郊区疾病预防控制中心"],
                "123": ["西郊区第一中学", "西郊区第二中学", "西郊区教师进修学校"],
                "133": ["西郊区发展和改革局", "西郊区财政局", "西郊区农村信用合作社"],
                "245": ["西郊区统计局", "西郊区调查队"]}
MEMBER_STUDIES = {"101": ("东岭大学", "土木工程"), "109": ("东岭医科大学", "临床医学"),
                  "123": ("东岭师范学院", "汉语言文学"), "133": ("东岭财经大学", "经济学"),
                  "245": ("东岭财经大学", "统计学")}
MEMBER_POSTS = {"101": ("总工程师", "副总工程师", "科室主任"), "109": ("副院长", "科室主任", "护理部主任"),
                "123": ("副校长", "教研组长", "教务主任"), "133": ("副局长", "科长", "主任"),
                "245": ("副局长", "科长")}
SOCIETIES = {"101": "东岭市土木建筑学会", "109": "东岭市医学会", "123": "东岭市教育学会",
             "133": "东岭市经济学会", "245": "东岭市统计学会"}


def member_rows(t, kit):
    rng = random.Random(SEED + 29)
    committees = read_source(os.path.join(kit, "tables/CODE/CMTSPECGRP.txt"))[1]
    rows = []
    for c in committees:
        code = c["CODE"]
        titles = [p for p in c["PWPROFF"].split(",") if p]
        ranges = []
        for g in (c["CODE1"], c["CODE2"], c["CODE3"]):
            r = t.specgrp.get(g)
            ranges.append((int(r["STARTSPEC"]), int(r["ENDSPEC"])) if r else (0, 0))
        specialties = [r["CODE"] for r in t.spefield
                       if any(lo <= int(r["CODE"]) <= hi for lo, hi in ranges)]
        serial = 0
        for panel, count in zip(("01", "02"), MEMBERS_PER_PANEL[code]):
            panel_titles = [p for p in titles if p[0] == ("1" if panel == "01" else "2")] or titles
            for n in range(count):
                serial += 1
                member = "%s%03d" % (code, serial)
                if member == DELETED_MEMBER:
                    serial += 1
                    member = "%s%03d" % (code, serial)
                male = rng.random() < 0.6
                given = MALE_GIVEN if male else FEMALE_GIVEN
                name = rng.choice(SURNAMES) + "".join(rng.choice(given) for _ in range(rng.choice((1, 2))))
                born = (rng.randint(1960, 1982), rng.randint(1, 12), rng.randint(1, 28))
                seq = rng.randint(10, 99) * 10 + (rng.choice((1, 3, 5, 7, 9)) if male else rng.choice((0, 2, 4, 6, 8)))
                first17 = rng.choice(AREAS) + "%04d%02d%02d" % born + "%03d" % seq
                ident = first17 + check_digit(first17)
                graduated = born[0] + 22
                specialty = rng.choice(specialties) if specialties else "432"
                detail = ""
                if specialty in ("411", "432", "716"):
                    detail = "心理健康教育" if specialty == "716" else "教育管理"
                second = rng.choice([""] * 3 + specialties)
                college, subject = MEMBER_STUDIES[code]
                title = rng.choice(panel_titles)
                unit = rng.choice(MEMBER_UNITS[code])
                joined = graduated + rng.randint(3, 10)
                rows.append(dict(
                    CODE=member, LEVEL=panel, NAME=name, ID=ident,
                    SEX="T" if int(ident[16]) % 2 else "F",
                    LEADER="1" if n == 0 else ("2" if n == 1 else "3"),
                    BIRTHDATE="%04d.%02d.%02d" % born,
                    POLITIC=rng.choice(("01", "01", "01", "05", "07", "10", "12", "13")),
                    NATION="汉族", COMPANY=unit, CTEL="%07d" % rng.randint(6600000, 6699999),
                    TEL="139%08d" % rng.randint(0, 99999999), EMAIL="xj%s@xijiao.cn" % member,
                    PTEL="%07d" % rng.randint(8800000, 8899999), COLLEGE=college,
                    GRADDATE="%d.07" % graduated, EDUC=rng.choice(("01", "02", "06", "06")),
                    SSPEC1=subject, EDUC1=rng.choice(("研究生", "大学本科")),
                    SPECDATE="%d.12" % (graduated + rng.randint(10, 20)),
                    JOBDATE="%d.08.01" % graduated,
                    POSITION=rng.choice(("", "") + MEMBER_POSTS[code]),
                    DSPEC=specialty, DSPEC1=detail, DSPECA=second, DSPEC2="", DSPECB="", DSPEC3="",
                    WORKAGE=str(REFERENCE_YEAR - graduated - rng.randint(0, 3)), PROFF=title,
                    GW=rng.choice(("专技二级", "专技三级", "专技四级", "专技五级", "专技七级")),
                    ACADEMIC="%d年加入%s\n%d年起任理事" % (joined, SOCIETIES[code], joined + rng.randint(4, 10)),
                    SCORE="主持课题%d项\n发表论文%d篇" % (rng.randint(1, 5), rng.randint(3, 20)),
                    USERID="101", DEALDATE="202612%02d" % rng.randint(1, 20)))
    return rows


def write_members(t, kit, out):
    fields, _ = read_source(os.path.join(kit, "tables/EXP/EXPERT1.txt"))
    lines = ["# Made by scripts/demo_data.py: the committee members of the demo's",
             "# committees, both panels where a committee has them, as the entry stores",
             "# them (%s was deleted, so its committee's next member follows the last)." % DELETED_MEMBER]
    lines += ["FIELD " + " ".join(f) for f in fields]
    lines.append("ROWS")
    for r in member_rows(t, kit):
        lines.append("|".join(escape(r.get(f[0], "")) for f in fields))
    write(os.path.join(out, "demo/EXP/EXPERT1.txt"), lines)


# ---- the city's returns -------------------------------------------------------

CITY_COMMITTEES = ("133", "5")  # the committees the city authorised
# Persons the city returns whom the district never reported: the number
# finds nobody; the evaluation result adds the person to the table.
CITY_STRANGER_NUMBER = dict(NAME="邵宁", ID_FIRST17="39018119880712357", SPECGRP="133", LEVEL="01")
CITY_STRANGER_VOTE = dict(NAME="范雪", ID_FIRST17="39011219900304262", SPECGRP="501", LEVEL="02")


def city_id(person):
    return person["ID_FIRST17"] + check_digit(person["ID_FIRST17"])


def write_city_returns(out, order):
    """The returns of the city office for district 810, as its own program
    would write them: tables of their own layout (the fields in another
    order than PERBASE.DBF's, with fields of their own), for the demo's
    applicants. Nothing here draws from the seed: the rows follow from the
    applicants in table order.

    PER810: a number for every unnumbered applicant of the authorised
    committees (133, 5xx) and of the city's junior committees (3xx), the bag
    numbers counted per committee; one person the district never reported
    (not found), and one number of committee 201 (not taken).
    TEST810: the ability-test results of this year's test takers (NOEDUC
    "01") of those committees and of the initial committees (some already
    numbered on receipt, who keep their number), one of them failed; one
    row without a result (not taken).
    TPRE810: the votes of every applicant of the authorised committees, a
    few not passed; and one person the table does not hold yet, whom the
    merge adds."""
    def authorised(p):
        return p["SPECGRP"] == "133" or p["SPECGRP"].startswith("5")

    numbers, serial = {}, {}
    for p in order:
        if not p.get("CODE") and (authorised(p) or p["SPECGRP"].startswith("3")):
            serial[p["SPECGRP"]] = serial.get(p["SPECGRP"], 0) + 1
            numbers[p["ID"]] = "810%s%04d" % (p["SPECGRP"], serial[p["SPECGRP"]])

    head = "# The city's return for district 810 (made by scripts/demo_data.py): "
    rows = []
    for p in order:
        if p["ID"] in numbers:
            rows.append([numbers[p["ID"]], p["NAME"], p["ID"], p["SPECGRP"], p["LEVEL"], p["COMPANY"]])
    s = CITY_STRANGER_NUMBER
    rows.append(["8101330%03d" % (serial.get("133", 0) + 1), s["NAME"], city_id(s), s["SPECGRP"], s["LEVEL"], "东岭信达会计师事务所"])
    other = next(p for p in order if p["SPECGRP"] == "201" and not p.get("CODE"))
    rows.append(["8102010001", other["NAME"], other["ID"], "201", other["LEVEL"], other["COMPANY"]])
    write_table(os.path.join(out, "demo/A/PER810.txt"),
                [head + "the numbers", "# of the authorised committees (133, 5xx) and the junior ones (3xx)."],
                ["CODE C 10", "NAME C 8", "ID C 18", "SPECGRP C 3", "LEVEL C 2", "COMPANY C 40"], rows)

    rows, failed = [], False
    for p in order:
        city = p["ID"] in numbers
        initial = p["SPECGRP"].startswith("4") and p.get("CODE")
        if p["NOEDUC"] != "01" or not (city or initial):
            continue
        result = "2026"
        if city and p["SPECGRP"].startswith("3") and not failed:
            result, failed = "F", True
        rows.append([numbers.get(p["ID"], p.get("CODE", "")), p["ID"], p["NAME"], p["LEVEL"], p["SPECGRP"], result, "20260620"])
    untested = next(p for p in order if p["ID"] in numbers and p["NOEDUC"] == "05")
    rows.append([numbers[untested["ID"]], untested["ID"], untested["NAME"], untested["LEVEL"], untested["SPECGRP"], "", ""])
    write_table(os.path.join(out, "demo/A/TEST810.txt"),
                [head + "the ability-test", "# results of this year's test takers."],
                ["CODE C 10", "ID C 18", "NAME C 8", "LEVEL C 2", "SPECGRP C 3", "DBRESULT C 4", "TESTDATE D 8"], rows)

    rows, n = [], 0
    for p in order:
        if not authorised(p):
            continue
        n += 1
        members = 15 if p["SPECGRP"] == "133" else 11
        if n % 5 == 3:
            yes = members // 2
            votes = (yes, members - yes - 1, 1, "2")
        else:
            votes = (members - n % 3, n % 3, 0, "1")
        code = p.get("CODE") or numbers[p["ID"]]
        test = "2025" if p["NOEDUC"] == "05" else ""
        rows.append([p["ID"], p["NAME"], code, p["SPECGRP"], p["LEVEL"], str(members), str(votes[0]), str(votes[1]),
                     str(votes[2]), votes[3], "", test])
    s = CITY_STRANGER_VOTE
    rows.append([city_id(s), s["NAME"], "8105010%03d" % (serial.get("501", 0) + 1), s["SPECGRP"], s["LEVEL"],
                 "11", "10", "1", "0", "1", "", ""])
    write_table(os.path.join(out, "demo/A/TPRE810.txt"),
                [head + "the votes", "# of the authorised committees (133, 5xx)."],
                ["ID C 18", "NAME C 8", "CODE C 10", "SPECGRP C 3", "LEVEL C 2", "PWNO N 2", "PASSNO N 2",
                 "FAILNO N 2", "NONENO N 2", "TPRESULT C 1", "PGRESULT C 1", "DBRESULT C 4"], rows)


def add_results(order):
    """The results the district keeps itself, for part of the applicants
    whose results no return of the city brings: of the senior and
    intermediate committees that the city does not authorise, every other
    test taker (NOEDUC "01") with a test result, most of them passes of
    this year, one failed, one a pass of last year, maintained by 103 and
    every third of them audited by 104; of those committees and of the
    numbered applicants of the initial committees, every other applicant
    of application type "04" with the conclusion of the exceptional
    review, a few not passed, audited alike.
    The others are left without a result, to be maintained on the demo.
    Nothing here draws from the seed."""
    def own(p):
        c = p["SPECGRP"]
        return c[0] in "12" and c != "133"

    def initial(p):
        return p["SPECGRP"].startswith("4") and p.get("CODE")

    tested = [p for p in order if own(p) and p["NOEDUC"] == "01" and "_refused" not in p]
    for n, p in enumerate(tested[::2]):
        p["DBRESULT"] = "F" if n == 1 else ("%d" % (REFERENCE_YEAR - 1) if n == 2 else "%d" % REFERENCE_YEAR)
        p["DBINPUT"] = "103"
        if n % 3 == 0:
            p["DBCHECK"] = "104"
    reviewed = [p for p in order
                if (own(p) or initial(p)) and p["CLASS"] == "04" and "_refused" not in p]
    for n, p in enumerate(reviewed[::2]):
        p["PGRESULT"] = "2" if n % 4 == 1 else "1"
        p["PGINPUT"] = "103"
        if n % 3 == 0:
            p["PGCHECK"] = "104"


ST_FIELDS = (["COMPCODE C 9", "FDATE D 8", "TEL C 20", "PCOUNT1 N 6", "PCOUNT2 N 6", "PCOUNT3 N 6",
              "COMPCLASS C 2", "FUND C 1"] + ["DATA%02d C 84" % n for n in range(1, 26)]
             + ["CORRECT L 1"])
ST_SCHOOLS = [("810001001", "西郊区第一中学"), ("810001002", "西郊区第二中学"),
              ("810001003", "西郊区实验小学")]


def st_unit(rng, code, fund, compclass, series_used, doubtful=False):
    """One unit's post-structure record that passes the entry's level rules."""
    figures = [[0] * 13 for _ in range(25)]
    for s in series_used:
        c = figures[s - 1]
        for level, (posts, qualified, appointed) in enumerate([(0, 1, 2), (3, 4, 5), (6, 7, 8)]):
            c[qualified] = rng.randint(0, 3 + 3 * level)
            c[appointed] = rng.randint(0, c[qualified])
            c[posts] = c[appointed] + rng.randint(0, 2)
        c[10] = rng.randint(1, 8)
        c[11] = rng.randint(0, c[10])
        c[12] = rng.randint(0, c[10] - c[11])
        c[9] = c[11] + c[12] + rng.randint(0, 2)
    qualified = sum(c[1] + c[4] + c[7] + c[10] for c in figures)
    pcount3 = qualified + rng.randint(0, 6)
    pcount2 = pcount3 + rng.randint(4, 20)
    if doubtful:
        pcount2 = pcount3 - 2  # more specialists than staff: stored after the override
    pcount1 = pcount2 + rng.randint(0, 8)
    tel = [rng.randint(0, 2), rng.randint(0, 3), rng.randint(0, 2), rng.randint(0, 4), rng.randint(0, 5)]
    return {"code": code, "fund": fund, "class": compclass, "figures": figures,
            "pcount": [pcount1, pcount2, pcount3], "tel": tel, "correct": not doubtful}


def st_row(u, date):
    series = ["".join("%6d" % n for n in c + [sum(c)]) if len(c) == 13 else "".join("%6d" % n for n in c)
              for c in u["figures"]]
    return ([u["code"], date, "".join("%04d" % n for n in u["tel"])] + [str(n) for n in u["pcount"]]
            + [u["class"], u["fund"]] + series + ["T" if u["correct"] else "F"])


def write_post_structure(out):
    """The district's own post-structure records and a department's report in A."""
    rng = random.Random(SEED + 32)
    head = ["# Made by scripts/demo_data.py: "]
    own = [st_unit(rng, "810002", "1", "2", [2, 25]),
           st_unit(rng, "810003", "1", "5", [9, 10]),
           st_unit(rng, "810004", "3", "11", [1]),
           st_unit(rng, "810005", "2", "12", [1, 11], doubtful=True),
           st_unit(rng, "810006", "3", "4", [20, 22])]
    write_table(os.path.join(out, "demo/DBF/ST_DATA.txt"),
                [head[0] + "the post-structure records the district entered for five",
                 "# of its departments (西郊区财政局 stored after the head-count override)."],
                ST_FIELDS, [st_row(u, "20261205") for u in own])
    schools = [st_unit(rng, "810001001", "1", "1", [6, 11]),
               st_unit(rng, "810001002", "1", "1", [6]),
               st_unit(rng, "810001003", "3", "1", [7, 25])]
    write_table(os.path.join(out, "demo/A/ST_RPT81.txt"),
                [head[0] + "the post-structure report of 西郊区教育局 (810001): its three",
                 "# schools, waiting in A to be received."],
                ST_FIELDS, [st_row(u, "20261210") for u in schools])
    sums = []
    for fund in ("1", "3", "2"):
        kind = [u for u in schools if u["fund"] == fund]
        figures = [[sum(u["figures"][s][k] for u in kind) for k in range(13)] for s in range(25)]
        sums.append({"code": "810001", "fund": fund, "class": "", "figures": figures,
                     "pcount": [sum(u["pcount"][k] for u in kind) for k in range(3)],
                     "tel": [sum(u["tel"][k] for u in kind) for k in range(5)], "correct": False})
    write_table(os.path.join(out, "demo/A/ST_RPT82.txt"),
                [head[0] + "the three summary records of the report, in the order 1, 3, 2."],
                ST_FIELDS, [st_row(u, "20261220") for u in sums])
    write_table(os.path.join(out, "demo/A/SUBCOMP.txt"),
                [head[0] + "the reporting department's list of departments (none)."],
                ["CODE C 6", "NAME C 24"], [])
    write_table(os.path.join(out, "demo/A/SSUBCOMP.txt"),
                [head[0] + "the reporting department's level-3 units."],
                ["CODE C 9", "NAME C 24"], [list(s) for s in ST_SCHOOLS])


def add_votes(order):
    """The votes still open on the demo: of the numbered junior applicants of
    the initial committees that have not passed, every third is left to be
    entered, the others carry a vote that did not reach two thirds, entered
    by 103, every other one of them audited by 104. Nothing here draws from
    the seed."""
    open_votes = [p for p in order if p["SPECGRP"].startswith("4") and p.get("CODE")
                  and p["LEVEL"] == "03" and "_refused" not in p and not p.get("TPRESULT")]
    for n, p in enumerate(open_votes):
        if n % 3 == 2:
            continue
        p["PWNO"], p["PASSNO"], p["FAILNO"], p["NONENO"] = "9", str(5 - n % 2), "3", str(1 + n % 2)
        p["TPRESULT"], p["TPINPUT"] = "2", "103"
        if n % 3 == 1:
            p["TPCHECK"] = "104"


def write_table(path, comments, fields, rows):
    lines = comments + ["FIELD " + f for f in fields] + ["ROWS"]
    lines += ["|".join(escape(v) for v in row) for row in rows]
    write(path, lines)


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kit", default=os.path.join(here, "..", "install"))
    parser.add_argument("--out")
    args = parser.parse_args()
    kit = os.path.normpath(args.kit)
    out = os.path.normpath(args.out or kit)
    t = Tables(kit)
    order, counters, chosen = make_year(t)
    add_exceptional_city_applicants(order)
    add_results(order)
    numbers = issue_documents(t, order)
    add_votes(order)
    add_passed_awaiting(order)
    write_perbase(kit, out, order)
    write_pointer(t, out, counters)
    write_photos(out, chosen)
    write_city_returns(out, order)
    write_documents(t, kit, out, numbers)
    write_post_structure(out)
    write_members(t, kit, out)
    numbered = sum(1 for p in order if p.get("CODE"))
    received = sum(1 for p in order if "_received" in p)
    print("demo_data: %d applicants (%d received, %d numbered, %d refused), %d photos"
          % (len(order), received, numbered, len(REFUSED), len(chosen) + 1))


if __name__ == "__main__":
    sys.exit(main())
