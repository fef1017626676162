#pragma once

class Clock;
class Prompter;
class CameraSource;

// What every window is handed: the seam to the user (prompter), today's date and time, and the
// camera. The program fills it with the real ones, tests with fakes.
struct Context {
    Prompter &prompter;
    const Clock &clock;
    CameraSource *camera = nullptr;
};
