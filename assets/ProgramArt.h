#pragma once

// Makes the program's artwork available under ":/". The pictures live in a static library, so
// nothing links them in unless this is called once, before the first window is built.
void loadProgramArt();
