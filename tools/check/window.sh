# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# What the checks that use the real window from outside know of it, as it is
# designed (shell/Maincode.ui): sourced by every such check, so that a change
# of the design is made here once. Sizes and places are in pixels at a scale
# of 1; the client area's origin is the window's inside top-left corner.

window_caption="Переходная характеристика"
# The error box's caption: the program's title, from its file name.
error_caption="Roots"
# Where the window manager is asked to put the outer corner, and the client
# area's size (the 801x490 outer size less a frame of 4 and a title of 34).
window_place=152,154
client_size=793x452
chart_size=609x425
# The table: its left edge and frame, the columns' width and the middle of
# the header row and of data rows 1 to 3 (rows are 24, 24, 23 and 24 high
# below a top of 32).
table_left=624
table_frame=2
column_width=64
row_middle=(46 70 93 117)
# The middle of the button "Показать корни".
button_middle=(704 420)
