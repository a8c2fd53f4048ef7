#!/usr/bin/env python3
"""Writes the sample's print templates F12.dotx and F20.dot into this folder.

F12.dotx is written as it stands; F20.dot is written as a .docx first and turned into a Word 97 template by
LibreOffice. Run it again after changing a template here, and commit both files.
"""
import os
import pathlib
import shutil
import subprocess
import tempfile
import zipfile
from xml.sax.saxutils import escape

HERE = pathlib.Path(__file__).resolve().parent
W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'


def run(text, bold=False):
    props = '<w:rPr><w:b/></w:rPr>' if bold else ''
    return f'<w:r>{props}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>'


def para(*runs, bold=False):
    body = ''.join(r if r.startswith('<w:r>') else run(r, bold) for r in runs)
    return f'<w:p>{body}</w:p>'


def table(rows, widths):
    grid = ''.join(f'<w:gridCol w:w="{w}"/>' for w in widths)
    borders = ''.join(f'<w:{side} w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
                      for side in ('top', 'left', 'bottom', 'right', 'insideH', 'insideV'))
    out = [f'<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders>{borders}</w:tblBorders></w:tblPr>'
           f'<w:tblGrid>{grid}</w:tblGrid>']
    for cells in rows:
        out.append('<w:tr>')
        for width, text in zip(widths, cells):
            out.append(f'<w:tc><w:tcPr><w:tcW w:w="{width}" w:type="dxa"/></w:tcPr>{para(text)}</w:tc>')
        out.append('</w:tr>')
    out.append('</w:tbl>')
    return ''.join(out)


def package(path, body, template):
    main = ('application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml' if template else
            'application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml')
    parts = {
        '[Content_Types].xml':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            f'<Override PartName="/word/document.xml" ContentType="{main}"/></Types>',
        '_rels/.rels':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
            'officeDocument" Target="word/document.xml"/></Relationships>',
        'word/document.xml':
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document {W}><w:body>{body}'
            '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
            '<w:pgMar w:top="1134" w:right="850" w:bottom="1134" w:left="1134" w:header="708" w:footer="708"'
            ' w:gutter="0"/></w:sectPr></w:body></w:document>',
    }
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            archive.writestr(name, text.encode('utf-8'))


def requisites():
    return [
        para('Організація: <org_nazv>'),
        para('Адреса: <post_addr>'),
        para('Код за ЄДРПОУ: <code1>   Код території: <code2>'),
        para('Звітний рік: <ogod>   Розріз: <roz>'),
        para('Область: <obl>   Група: <gr>   Територія: <ter>'),
        para('Заклад: <lpz>   Підрозділ: <podr>'),
    ]


def signature():
    return [para('Керівник: <dir_name>   Виконавець: <ispol_name>   Дата: <date>')]


def f12():
    body = [para('Звіт про захворювання населення', bold=True)] + requisites()
    # The total of the children's table, with its placeholder split over three runs as an editor leaves it.
    body.append(para(run('Усього захворювань дітей: <1|1.'), run('0|', bold=True), run('1> випадків')))
    body.append(para('у тому числі чоловічої статі: <1|1.0|2>, жіночої статі: <1|1.0|3>'))
    body.append(para('Хвороби ендокринної системи: <1|4.0|1>, цукровий діабет: <1|4.1|1>'))
    body.append(para('Таблиця 1000. Діти: рядки 1-3, графи 1-2'))
    body.append(table([['Рядок', 'Усього', 'Чоловічої статі'],
                       ['1', '<F121000|1|2|1.0|3.0>', ''],
                       ['2', '', ''],
                       ['3', '', '']], [1500, 2000, 2000]))
    body.append(para('Таблиця 2000. Дорослі'))
    body.append(table([['<F122000>Найменування', 'Код', 'Усього', 'Чоловічої статі', 'Жіночої статі'],
                       ['А', 'Б', '1', '2', '3'],
                       ['Усі хвороби', '1', '', '', ''],
                       ['Інфекційні та паразитарні хвороби', '2', '', '', ''],
                       ['у тому числі цукровий діабет', '4.1', '', '', '']],
                      [3500, 800, 1500, 1500, 1500]))
    body += signature()
    body.append(para('F121000'))
    package(HERE / 'F12.dotx', ''.join(body), True)


def f20(path):
    body = [para('Звіт медичного закладу', bold=True)] + requisites()
    body.append(para('Усього посад: <1|1|1>, зайнятих: <1|1|2>'))
    body.append(para('Лікарів: <1|2|1>, у тому числі терапевтів: <1|3|1>'))
    body.append(para('Відвідування: <2|1|1>'))
    body.append(para('Таблиця 3100. Ліжковий фонд'))
    body.append(table([['<F203100>Профіль ліжок', 'Код', 'На кінець року', 'Середньорічних', 'Надійшло усього'],
                       ['А', 'Б', '1', '2', '3'],
                       ['', '<not_empty>', '', '', '']],
                      [3500, 800, 1500, 1500, 1500]))
    body += signature()
    body.append(para('F201100 | F202100'))
    package(path, ''.join(body), False)


def main():
    f12()
    with tempfile.TemporaryDirectory() as work:
        source = pathlib.Path(work) / 'F20.docx'
        f20(source)
        profile = pathlib.Path(work) / 'profile'
        subprocess.run(['soffice', f'-env:UserInstallation=file://{profile}', '--headless', '--norestore',
                        '--convert-to', 'dot:MS Word 97 Vorlage', '--outdir', work, str(source)],
                       check=True, stdout=subprocess.DEVNULL)
        shutil.copy(pathlib.Path(work) / 'F20.dot', HERE / 'F20.dot')


if __name__ == '__main__':
    main()
