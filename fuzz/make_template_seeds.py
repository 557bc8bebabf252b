"""Writes seed inputs for template_fuzz: small report templates that use
every band, element kind and page setting the reader knows, the picture
P.PNG that the fuzz target places beside them among them.

Usage: make_template_seeds.py FOLDER
"""
import json
import os
import sys

ELEMENTS = [
    {"type": "text", "text": "标题", "x": 0, "y": 0, "width": 50, "height": 8, "align": "center",
     "valign": "top", "size": 14, "bold": True, "italic": True, "font": ["Noto Sans CJK SC", "SimHei"],
     "border": "LTRB", "padding": 1, "overflow": "wrap", "comment": "a caption"},
    {"type": "field", "field": "NAME", "x": 50, "y": 0, "width": 30, "format": "{value}",
     "align": "right", "valign": "bottom", "border": "lb"},
    {"type": "variable", "variable": "mycompname", "x": 80, "y": 0, "width": 40, "format": "单位：{value}"},
    {"type": "page", "x": 120, "y": 0, "width": 20, "format": "第{page}页共{pages}页"},
    {"type": "date", "x": 140, "y": 0, "width": 30, "format": "yyyy年M月d日"},
    {"type": "line", "x": 0, "y": 9, "x2": 190, "y2": 9, "lineWidth": 0.5, "stretch": True},
    {"type": "box", "x": 0, "y": 0, "width": 190, "height": 10, "stretch": True},
    {"type": "picture", "file": "P.PNG", "x": 170, "y": 0, "width": 20, "height": 10},
]


def band(height, elements):
    return {"height": height, "elements": elements}


def templates():
    yield {"name": "ALL", "page": {"size": "A4", "orientation": "portrait",
                                   "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
           "font": {"families": ["Noto Serif CJK SC", "SimSun"], "size": 9, "bold": False, "italic": False},
           "title": band(12, ELEMENTS[:1]), "pageHeader": band(8, ELEMENTS[2:5]),
           "columnHeader": band(10, ELEMENTS[:2]), "detail": band(7, ELEMENTS[1:2] + ELEMENTS[5:7]),
           "groups": [{"field": "COMPANY", "header": band(6, ELEMENTS[1:2]), "footer": band(6, ELEMENTS[3:4])}],
           "pageFooter": band(8, ELEMENTS[3:5]), "summary": band(20, ELEMENTS[7:]), "comment": "seed"}
    yield {"page": {"size": "A3", "orientation": "landscape"}, "detail": band(5, ELEMENTS[1:2])}
    yield {"page": {"size": "custom", "width": 100, "height": 80}, "detail": band(70, ELEMENTS)}
    for element in ELEMENTS:
        yield {"detail": band(10, [element])}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for i, t in enumerate(templates()):
        with open(os.path.join(out, 'seed-%02d.json' % i), 'w', encoding='utf-8') as f:
            json.dump(t, f, ensure_ascii=False)


main()
