#pragma once

// Loads the pictures of the lesson list, export and lesson sheet windows (":/assets/lessonlists/...")
// once; every one of those windows calls it before it loads a picture.
void loadLessonListsArt();
