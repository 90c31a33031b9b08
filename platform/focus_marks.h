// Focus marks that show on any palette.
#pragma once

namespace nenrix::platform {

// Makes the application's style (the desktop's choice, Fusion by default)
// draw a clear mark on the control that has the focus: a line in the text
// colour that reads best on the control's face, around a focused button,
// check box or radio button and inside a focused text box, list box, grid,
// scrolled area or date picker. Fusion draws
// these only after Tab has been pressed in the window and, on a dark
// palette, in colours too close to the unfocused look to be seen; the
// default button looks the same with or without the focus. Call before the
// windows are made.
void SetUpFocusMarks();

}  // namespace nenrix::platform
