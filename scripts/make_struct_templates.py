#!/usr/bin/env python3
"""Writes the templates of the post-structure annual forms into reports/.

STRUCT1 / STRUCT1A: form 1, one column per series (wide paper / A4 landscape).
STRUCT2 / STRUCT2A: form 2, one line per unit type.
STRUCT3 / STRUCT3A: the blank raw-data collection form.
The forms' rows come from their work tables as the program presents them:
LABEL, LEVEL and the numbers N01 ...; the unit, the funding text, the series
names (ITEM01 ...) and the stel lines (STEL_<line>_<column>) are variables.
Run it again after changing it: python3 scripts/make_struct_templates.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'reports')
SERIF = ["Noto Serif CJK SC", "SimSun", "宋体"]
SANS = ["Noto Sans CJK SC", "SimHei", "黑体"]

PAGES = {
    'wide': {"size": "custom", "width": 377, "height": 279, "orientation": "portrait",
             "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
    'narrow': {"size": "A4", "orientation": "landscape",
               "margins": {"left": 8, "top": 10, "right": 8, "bottom": 10}},
}
WIDTH = {'wide': 357.0, 'narrow': 281.0}


def text(t, x, y, w, h, **kw):
    e = {"type": "text", "text": t, "x": round(x, 2), "y": y, "width": round(w, 2), "height": h}
    e.update(kw)
    return e


def var(v, x, y, w, h, **kw):
    e = {"type": "variable", "variable": v, "x": round(x, 2), "y": y, "width": round(w, 2), "height": h}
    e.update(kw)
    return e


def field(f, x, y, w, h, **kw):
    e = {"type": "field", "field": f, "x": round(x, 2), "y": y, "width": round(w, 2), "height": h}
    e.update(kw)
    return e


def footer(width):
    return {"height": 7, "elements": [
        {"type": "page", "format": "第 {page} 页，共 {pages} 页", "x": 0, "y": 1, "width": width,
         "height": 6, "align": "center"}]}


def form1(kind):
    width = WIDTH[kind]
    label = 30.0
    col = (width - label) / 26
    size = 9 if kind == 'wide' else 6.5
    head = [
        text("事业单位专业技术人员聘任年报表", 0, 1, width, 9, align="center", size=15, bold=True, font=SANS),
        var("STCOMPNAME", 0, 11, width / 2, 6, format="填报单位：{value}"),
        var("STFUND", width / 2, 11, width / 2, 6, format="拨款情况：{value}", align="right"),
        var("STEL_15_1", 0, 17, width / 3, 6, format="编制数：{value}人"),
        var("STEL_15_2", width / 3, 17, width / 3, 6, format="编制内实有总人数：{value}人"),
        var("STEL_15_3", 2 * width / 3, 17, width / 3, 6, format="其中专技人员数：{value}人"),
    ]
    cols = [text("类  别", 0, 0, label, 14, border="LTRB", align="center", bold=True),
            text("合计", label, 0, col, 14, border="LTRB", align="center", bold=True)]
    for s in range(1, 26):
        cols.append(var("ITEM%02d" % s, label + s * col, 0, col, 14, border="LTRB", align="center",
                        size=size - 1))
    detail = [field("LEVEL", 0, 0, 8, 6, border="LRB", align="center"),
              field("LABEL", 8, 0, label - 8, 6, border="LRB")]
    for n in range(1, 27):
        detail.append(field("N%02d" % n, label + (n - 1) * col, 0, col, 6, border="LRB", align="right"))
    summary = [
        var("STEL_14_1", 0, 2, width / 2, 6,
            format="附报：已聘专技职务现执行管理工资的高级{value}人、"),
        var("STEL_14_2", width / 2, 2, width / 2, 6, format="中级{value}人。"),
        var("STEL_14_3", 0, 8, width / 3, 6, format="编外聘用具备专技资格的高级{value}人、"),
        var("STEL_14_4", width / 3, 8, width / 3, 6, format="中级{value}人、"),
        var("STEL_14_5", 2 * width / 3, 8, width / 3, 6, format="初级{value}人。"),
        {"type": "date", "format": "打印日期：yyyy年M月d日", "x": 0, "y": 14, "width": width, "height": 6,
         "align": "right"},
    ]
    return {"name": "STRUCT1" + ("" if kind == 'wide' else "A"), "page": PAGES[kind],
            "font": {"families": SERIF, "size": size},
            "title": {"height": 24, "elements": head},
            "columnHeader": {"height": 14, "elements": cols},
            "detail": {"height": 6, "elements": detail},
            "summary": {"height": 21, "elements": summary},
            "pageFooter": footer(width)}


FORM2_HEADS = ["编制数", "专技人员数", "具备资格合计", "高级", "其中正高", "中级", "初级",
               "设置岗位合计", "高级", "其中正高", "中级", "初级",
               "已聘合计", "高级", "其中正高", "中级", "初级"]
TEL_HEADS = ["执行管理工资高级", "执行管理工资中级", "编外高级", "编外中级", "编外初级"]


def form2(kind):
    width = WIDTH[kind]
    name = 26.0
    col = (width - name) / 22
    size = 9 if kind == 'wide' else 7
    head = [
        text("事业单位专业技术职务岗位结构年审报表", 0, 1, width, 9, align="center", size=15, bold=True,
             font=SANS),
        var("STCOMPNAME", 0, 11, width / 2, 6, format="填报单位：{value}"),
        var("STFUND", width / 2, 11, width / 2, 6, format="拨款情况：{value}", align="right"),
    ]
    cols = [text("单位类型", 0, 0, name, 16, border="LTRB", align="center", bold=True)]
    for i, h in enumerate(FORM2_HEADS + TEL_HEADS):
        cols.append(text(h, name + i * col, 0, col, 16, border="LTRB", align="center", size=size - 1))
    detail = [field("LABEL", 0, 0, name, 6, border="LRB")]
    for n in range(1, 23):
        detail.append(field("N%02d" % n, name + (n - 1) * col, 0, col, 6, border="LRB", align="right"))
    summary = [{"type": "date", "format": "打印日期：yyyy年M月d日", "x": 0, "y": 2, "width": width,
                "height": 6, "align": "right"}]
    return {"name": "STRUCT2" + ("" if kind == 'wide' else "A"), "page": PAGES[kind],
            "font": {"families": SERIF, "size": size},
            "title": {"height": 18, "elements": head},
            "columnHeader": {"height": 16, "elements": cols},
            "detail": {"height": 6, "elements": detail},
            "summary": {"height": 9, "elements": summary},
            "pageFooter": footer(width)}


CATEGORIES = ["正高设置岗位数", "正高具备资格人数", "正高已聘数", "副高设置岗位数", "副高具备资格人数",
              "副高已聘数", "中级设置岗位数", "中级具备资格人数", "中级已聘数", "初级设置岗位数",
              "初级具备资格人数", "初级已聘助理级数", "初级已聘员级数"]


def form3(kind):
    width = WIDTH[kind]
    no, name = 8.0, 30.0
    col = (width - no - name) / 14
    size = 9 if kind == 'wide' else 7.5
    title = ("事业单位专业技术人员结构比例原始数据采集表" if kind == 'wide'
             else "事业单位专业技术人员结构原始数据采集表")
    head = [
        text(title, 0, 1, width, 9, align="center", size=15, bold=True, font=SANS),
        text("填报单位：", 0, 12, width / 2, 6),
        text("填报日期：　　　　年　　月　　日", width / 2, 12, width / 2, 6, align="right"),
        text("单位类型：", 0, 18, width / 3, 6),
        text("拨款情况：□全额拨款　□差额拨款　□自收自支", width / 3, 18, 2 * width / 3, 6),
        text("编制数：　　　　人　　编制内实有总人数：　　　　人　　其中专技人员数：　　　　人", 0, 24, width, 6),
    ]
    cols = [text("序号", 0, 0, no, 16, border="LTRB", align="center"),
            text("专业系列", no, 0, name, 16, border="LTRB", align="center")]
    for i, h in enumerate(CATEGORIES + ["合计"]):
        cols.append(text(h, no + name + i * col, 0, col, 16, border="LTRB", align="center", size=size - 1))
    detail = [field("NO", 0, 0, no, 7, border="LRB", align="center"),
              field("NAME", no, 0, name, 7, border="LRB")]
    for i in range(14):
        detail.append(text("", no + name + i * col, 0, col, 7, border="LRB"))
    summary = [
        text("附报：已聘专技职务现执行管理工资的高级　　　人、中级　　　人。", 0, 2, width, 6),
        text("编外聘用具备专技资格的高级　　　人、中级　　　人、初级　　　人。", 0, 8, width, 6),
        text("填表人：　　　　　　　　联系电话：　　　　　　　　单位负责人：", 0, 16, width, 6),
    ]
    return {"name": "STRUCT3" + ("" if kind == 'wide' else "A"), "page": PAGES[kind],
            "font": {"families": SERIF, "size": size},
            "title": {"height": 31, "elements": head},
            "columnHeader": {"height": 16, "elements": cols},
            "detail": {"height": 7, "elements": detail},
            "summary": {"height": 23, "elements": summary},
            "pageFooter": footer(width)}


for make in (form1, form2, form3):
    for kind in ('wide', 'narrow'):
        t = make(kind)
        with open(os.path.join(OUT, t["name"] + ".json"), 'w', encoding='utf-8') as f:
            json.dump(t, f, ensure_ascii=False, indent=1)
            f.write("\n")
