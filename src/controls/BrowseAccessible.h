#pragma once

class CBrowseCtrl;

// Makes the browse control's painted button an accessible object of its own: a push button,
// named as the button's tooltip says, that the press action opens the chooser with, as a click
// does. The control's text field is its other accessible child.
void InstallBrowseAccessibility();
