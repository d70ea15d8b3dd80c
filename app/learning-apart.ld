/* SPDX-FileCopyrightText: 2026 Pelmora contributors
   SPDX-License-Identifier: GPL-3.0-or-later */

/* The code only the learning window runs, in a section of its own after the
   rest of the program's. The main window's start touches none of its pages,
   so the kernel maps none of them in around the pages it does touch (it maps
   a file's neighbouring pages with each one a program touches).
   The command line's option table is read at every start and stays with the
   rest; so do the libraries' static initialisers (.text.startup). The
   libraries' copies of inline and template functions (.text._Z...) come
   along: the main window's own copies of those it shares come first in the
   link, and are the ones kept. */
SECTIONS
{
    .text.learning :
    {
        EXCLUDE_FILE(*LearnOptions.cpp.o) *liblearn.a:*(.text .text.unlikely .text.hot .text._* .text.unlikely._*)
        *libstudy_*.a:*(.text .text.unlikely .text.hot .text._* .text.unlikely._*)
        *libkit_controls.a:BarChart.cpp.o(.text .text.unlikely .text._* .text.unlikely._*)
        *libkit_controls.a:BarChartPainter.cpp.o(.text .text.unlikely .text._* .text.unlikely._*)
        *libkit_controls.a:Edit.cpp.o(.text .text.unlikely .text._* .text.unlikely._*)
        *libkit_controls.a:RadioButton.cpp.o(.text .text.unlikely .text._* .text.unlikely._*)
        *libkit_controls.a:SpinEdit.cpp.o(.text .text.unlikely .text._* .text.unlikely._*)
        *libkit_controls.a:StringGrid.cpp.o(.text .text.unlikely .text._* .text.unlikely._*)
    }
}
INSERT AFTER .text;
