#pragma once

class HandsetPreview;

// Makes each role marker the large preview shows an accessible object of its own: a push button
// named after its role ("Background marker") whose press action selects the role as a click on
// the marker does. The markers are the preview's accessible children; they follow its screen.
void InstallPreviewAccessibility();

// Tells assistive technology that the preview's markers have changed with its screen.
void AnnounceMarkersChanged(HandsetPreview* preview);
