#!/usr/bin/env python3
"""Writes src/employees/history/con_hist.ui (the history viewer's layout).

The six record pages share one pattern (rows of captions and read-only
fields, a navigation bar); writing them out by hand invites slips, so the
layout is generated once from the table below and the .ui file is kept
under version control. Run from the repository root after changing it."""
from xml.sax.saxutils import escape

# A page: (tab caption, prefix, rows). A row is a list of items:
#   (caption, name, width)        label and one field (width 0: stretches)
#   (caption, [names], width)     label and a column of fields
PAGES = [
    ("Acidentes", "ac", [
        [("Data:", "ac_dat", 90), ("Hora:", "ac_hor", 60), ("Veículo:", "ac_car", 80), ("Nº", "ac_num", 80),
         ("Situação:", "ac_sit", 110)],
        [("Local:", "ac_loc", 0)],
        [("Avarias:", ["ac_av1", "ac_av2", "ac_av3", "ac_av4", "ac_av5"], 0),
         ("Versão:", ["ac_vm1", "ac_vm2", "ac_vm3", "ac_vm4", "ac_vm5"], 0)],
        [("Pessoais:", "ac_pes_qtd", 50), ("", "ac_pes_vlr", 110), ("Materiais:", "ac_mat_qtd", 50),
         ("", "ac_mat_vlr", 110), ("Culpado:", "ac_cau", 40)],
    ]),
    ("Avarias", "av", [
        [("Data:", "av_dat", 90), ("Hora:", "av_hor", 60), ("Linha:", "av_lin", 80), ("Veículo:", "av_car", 80)],
        [("Descrição:", ["av_des1", "av_des2"], 0)],
        [("Laudo:", ["av_lau1", "av_lau2"], 0)],
        [("Pago:", "av_pag", 50), ("Valor:", "av_vlr", 110)],
    ]),
    ("Promoções", "pr", [
        [("Data:", "pr_dat", 90)],
        [("Promoção:", ["pr_pr1", "pr_pr2"], 0)],
        [("Justificativa:", ["pr_ju1", "pr_ju2"], 0)],
        [("Autorizado por:", "pr_aut", 0)],
    ]),
    ("Ocorrências", "oc", [
        [("Data:", "oc_dat", 90), ("Veículo:", "oc_car", 80), ("Infração:", "oc_inf", 50), ("", "oc_infd", 0)],
        [("Local:", "oc_loc", 0)],
        [("Descrição:", ["oc_de1", "oc_de2", "oc_de3", "oc_de4", "oc_de5"], 0)],
        [("Providência:", "oc_pun", 180), ("", "oc_pra", 40), ("dias", None, 0), ("De:", "oc_ini", 90),
         ("a", "oc_fin", 90)],
    ]),
    ("Multas Trânsito", "mu", [
        [("Data:", "mu_dat", 90), ("Código:", "mu_cod", 80), ("Hora:", "mu_hor", 60)],
        [("Veículo:", "mu_num", 90), ("", "mu_pla", 90)],
        [("Local:", "mu_loc", 0), ("", "mu_mun", 200)],
        [("Descrição:", "mu_des", 0)],
        [("Valor da Multa:", "mu_vlr", 110), ("Vencimento:", "mu_ven", 90), ("Pagamento:", "mu_pgt", 90)],
    ]),
    ("Solicitação Serviços", "so", [
        [("Data:", "so_dat", 90), ("Código:", "so_num", 80), ("Hora:", "so_ent", 60), ("Guia:", "so_gui", 90)],
        [("Veículo:", "so_vei", 90), ("Local:", "so_loc", 0)],
        [("Tipo:", "so_tip", 120), ("Evento:", "so_eve", 140)],
        [("Descrição", "so_des", 0)],
    ]),
]

out = []
w = out.append
ids = [0]


def uid(base):
    ids[0] += 1
    return f"{base}_{ids[0]}"


def label(text, name=None):
    name = name or uid("lbl")
    w(f'<widget class="QLabel" name="{name}"><property name="text"><string>{escape(text)}</string></property></widget>')


def field(name, width):
    w(f'<widget class="QLineEdit" name="{name}"><property name="readOnly"><bool>true</bool></property>'
      f'<property name="focusPolicy"><enum>Qt::NoFocus</enum></property>')
    if width:
        w(f'<property name="minimumSize"><size><width>{width}</width><height>0</height></size></property>'
          f'<property name="maximumSize"><size><width>{width}</width><height>16777215</height></size></property>')
    w('</widget>')


def page(caption, prefix, rows):
    w(f'<widget class="QWidget" name="pg_{prefix}"><attribute name="title"><string>{escape(caption)}</string></attribute>')
    w(f'<layout class="QVBoxLayout" name="{prefix}_linhas">')
    for row in rows:
        stretches = any(isinstance(n, list) or (n is not None and wd == 0) for _, n, wd in row)
        w(f'<item><layout class="QHBoxLayout" name="{uid(prefix + "_linha")}">')
        for cap, name, width in row:
            if cap:
                w('<item>')
                label(cap)
                w('</item>')
            if name is None:
                continue
            if isinstance(name, list):
                w(f'<item><layout class="QVBoxLayout" name="{uid(prefix + "_coluna")}"><property name="spacing"><number>2</number></property>')
                for n in name:
                    w('<item>')
                    field(n, width)
                    w('</item>')
                w('</layout></item>')
            else:
                w('<item>')
                field(name, width)
                w('</item>')
        if not stretches:
            w(f'<item><spacer name="{uid(prefix + "_fim")}"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer></item>')
        w('</layout></item>')
    w(f'<item><spacer name="{prefix}_resto"><property name="orientation"><enum>Qt::Vertical</enum></property></spacer></item>')
    # Navigation bar: first, previous, next, last, position and count.
    w(f'<item><layout class="QHBoxLayout" name="{prefix}_navegacao">')
    for name, text, tip in (("primeiro", "|&lt;", "Primeiro"), ("anterior", "&lt;", "Anterior"),
                            ("proximo", "&gt;", "Próximo"), ("ultimo", "&gt;|", "Último")):
        w(f'<item><widget class="QToolButton" name="{prefix}_{name}"><property name="text"><string>{text}</string></property>'
          f'<property name="toolTip"><string>{tip}</string></property>'
          f'<property name="minimumSize"><size><width>32</width><height>24</height></size></property></widget></item>')
    w('<item>')
    label("Registro:")
    w('</item><item>')
    field(f"{prefix}_pos", 50)
    w('</item><item>')
    label("de")
    w('</item><item>')
    field(f"{prefix}_qtd", 50)
    w(f'</item><item><spacer name="{prefix}_nav_fim"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer></item>')
    w('</layout></item>')
    w('</layout></widget>')


def grid_page(caption, name, grid):
    w(f'<widget class="QWidget" name="pg_{name}"><attribute name="title"><string>{escape(caption)}</string></attribute>')
    w(f'<layout class="QVBoxLayout" name="{name}_layout"><item><widget class="QTableWidget" name="{grid}">'
      '<property name="editTriggers"><set>QAbstractItemView::NoEditTriggers</set></property>'
      '<property name="selectionBehavior"><enum>QAbstractItemView::SelectRows</enum></property>'
      '</widget></item></layout></widget>')


w('<?xml version="1.0" encoding="UTF-8"?>')
w('<ui version="4.0"><class>TT_con_hist</class>')
w('<widget class="QDialog" name="TT_con_hist">')
w('<property name="geometry"><rect><x>0</x><y>0</y><width>900</width><height>640</height></rect></property>')
w('<property name="windowTitle"><string>Histórico do Funcionário</string></property>')
w('<layout class="QVBoxLayout" name="principal" stretch="0,1,0">')
# Header: identification, company, photo.
w('<item><layout class="QHBoxLayout" name="topo" stretch="1,0">')
w('<item><widget class="QGroupBox" name="gb_identificacao"><property name="title"><string> Identificação </string></property>')
w('<layout class="QGridLayout" name="l_identificacao">')
w('<item row="0" column="0">'); label("Funcionário:", "lbl_fun"); w('</item>')
w('<item row="0" column="1"><layout class="QHBoxLayout" name="l_fun"><item><widget class="TTextEdit" name="fun">'
  '<property name="maximumSize"><size><width>80</width><height>16777215</height></size></property>'
  '<property name="MaxLength"><number>6</number></property></widget></item>'
  '<item><widget class="QToolButton" name="busca_fun"><property name="text"><string>...</string></property>'
  '<property name="toolTip"><string>Consulta Funcionários</string></property></widget></item>'
  '<item><widget class="QLabel" name="fun1"><property name="frameShape"><enum>QFrame::Panel</enum></property>'
  '<property name="frameShadow"><enum>QFrame::Sunken</enum></property>'
  '<property name="minimumSize"><size><width>300</width><height>22</height></size></property></widget></item>'
  '</layout></item>')
panels = [("Cargo:", "fun2", 0), ("Admissão:", "adm", 90), ("Apelido:", "ape", 0)]
for i, (cap, name, width) in enumerate(panels, start=1):
    w(f'<item row="{i}" column="0">'); label(cap, f"lbl_{name}"); w('</item>')
    w(f'<item row="{i}" column="1"><layout class="QHBoxLayout" name="l_{name}"><item>'
      f'<widget class="QLabel" name="{name}"><property name="frameShape"><enum>QFrame::Panel</enum></property>'
      '<property name="frameShadow"><enum>QFrame::Sunken</enum></property>'
      f'<property name="minimumSize"><size><width>{width or 250}</width><height>22</height></size></property></widget></item>'
      f'<item><spacer name="s_{name}"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer></item></layout></item>')
w('<item row="4" column="0">'); label("Escala:", "lbl_esc"); w('</item>')
w('<item row="4" column="1"><layout class="QHBoxLayout" name="l_esc">')
for name, width in (("esc1", 80), ("esc2", 80), ("esc3", 50)):
    w(f'<item><widget class="QLabel" name="{name}"><property name="frameShape"><enum>QFrame::Panel</enum></property>'
      '<property name="frameShadow"><enum>QFrame::Sunken</enum></property>'
      f'<property name="minimumSize"><size><width>{width}</width><height>22</height></size></property></widget></item>')
w('<item><widget class="QLabel" name="status"><property name="styleSheet"><string>color: rgb(128, 0, 0);</string></property></widget></item>')
w('</layout></item>')
w('</layout></widget></item>')
w('<item><layout class="QVBoxLayout" name="l_direita">')
w('<item><widget class="QComboBox" name="todas_as_empresas"><property name="minimumSize"><size><width>230</width><height>0</height></size></property></widget></item>')
w('<item><widget class="QGroupBox" name="gb_foto"><layout class="QVBoxLayout" name="l_foto"><item>'
  '<widget class="QLabel" name="foto"><property name="minimumSize"><size><width>110</width><height>130</height></size></property>'
  '<property name="maximumSize"><size><width>110</width><height>130</height></size></property>'
  '<property name="alignment"><set>Qt::AlignCenter</set></property>'
  '<property name="wordWrap"><bool>true</bool></property></widget></item></layout></widget></item>')
w('</layout></item>')
w('</layout></item>')
# Notebook.
w('<item><widget class="QTabWidget" name="tabela">')
for caption, prefix, rows in PAGES:
    page(caption, prefix, rows)
grid_page("Frequência", "frequencia", "grade_frequencia")
grid_page("Dobra/Folga", "dobra", "grade_dobra")
w('</widget></item>')
# Buttons.
w('<item><layout class="QHBoxLayout" name="botoes"><item><spacer name="s_botoes"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer></item>')
for name, text in (("Limpar", "&amp;Limpar"), ("Retornar", "&amp;Retornar")):
    w(f'<item><widget class="QPushButton" name="{name}"><property name="text"><string>{text}</string></property>'
      '<property name="autoDefault"><bool>false</bool></property>'
      '<property name="minimumSize"><size><width>100</width><height>28</height></size></property></widget></item>')
w('</layout></item>')
w('</layout></widget>')
w('<customwidgets><customwidget><class>TTextEdit</class><extends>QLineEdit</extends><header>ui/text_edit.h</header></customwidget></customwidgets>')
w('<tabstops><tabstop>fun</tabstop><tabstop>busca_fun</tabstop><tabstop>todas_as_empresas</tabstop><tabstop>tabela</tabstop>'
  '<tabstop>Limpar</tabstop><tabstop>Retornar</tabstop></tabstops>')
w('<resources/><connections/></ui>')

with open("src/employees/history/con_hist.ui", "w", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
