// What a screen reader and the keyboard need of the main form beyond its
// specified controls: every box and list says what it is (a label it
// belongs to, and for a list, whose name Qt on Linux always takes from its
// current text, a label of its own and a description), the second option of
// each coordinate is in the Tab order beside the first, the lists of numbers
// take typed digits, and the form scrolls where the screen is too small.
#pragma once

namespace halvarin {

class FrmMain;

void Make_Main_Form_Accessible(FrmMain& form);

}  // namespace halvarin
