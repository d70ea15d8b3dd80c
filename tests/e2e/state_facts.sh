#!/usr/bin/env bash
# A press inside each state's click rectangle opens that state's facts
# window; closing it returns to the main window.
source "$(dirname "$0")/session.sh"

# key, a point of the map inside the state's rectangle, the state's name
states="
Alabama 550 358 Alabama
Alaska 80 414 Alaska
Arizona 169 321 Arizona
Arkansas 461 329 Arkansas
California 40 235 California
Colorado 268 244 Colorado
Connecticut 722 157 Connecticut
Delaware 700 216 Delaware
Florida 628 446 Florida
Georgia 596 361 Georgia
Hawaii 80 475 Hawaii
Idaho 153 124 Idaho
Illinois 505 222 Illinois
Indiana 543 221 Indiana
Iowa 438 194 Iowa
Kansas 368 260 Kansas
Kentucky 568 272 Kentucky
Louisiana 462 397 Louisiana
Maine 751 57 Maine
Maryland 684 219 Maryland
Massachusetts 738 138 Massachusetts
Michigan 547 143 Michigan
Minnesota 423 122 Minnesota
Mississippi 511 361 Mississippi
Missouri 449 261 Missouri
Montana 254 92 Montana
Nebraska 360 205 Nebraska
Nevada 115 199 Nevada
NewHampshire 728 115 New Hampshire
NewJersey 705 188 New Jersey
NewMexico 251 333 New Mexico
NewYork 684 141 New York
NorthCarolina 657 294 North Carolina
NorthDakota 348 93 North Dakota
Ohio 588 211 Ohio
Oklahoma 387 317 Oklahoma
Oregon 79 113 Oregon
Pennsylvania 655 189 Pennsylvania
RhodeIsland 739 152 Rhode Island
SouthCarolina 645 330 South Carolina
SouthDakota 348 148 South Dakota
Tennessee 551 303 Tennessee
Texas 365 388 Texas
Utah 181 233 Utah
Vermont 711 115 Vermont
Virginia 681 250 Virginia
Washington 96 51 Washington
WestVirginia 631 236 West Virginia
Wisconsin 488 148 Wisconsin
Wyoming 248 160 Wyoming
"

start_display
start_program
main=$(wait_window "United States of America")
xdotool windowactivate --sync "$main"
client_origin "$main"

# The map sits at 2,2 in the client area.
while read -r key x y name; do
    [ -n "$key" ] || continue
    xdotool mousemove $((X + 2 + x)) $((Y + 2 + y)) click 1
    facts=$(wait_window " Facts About $name\$")
    xdotool windowactivate --sync "$facts" key --clearmodifiers alt+F4
    wait_no_window " Facts About"
done <<< "$states"

xdotool windowactivate --sync "$main" key --clearmodifiers alt+c
wait_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "PASS"
