#pragma once

struct App;

// Dragging the window by its title bar: the press point inside 窗口栏 (which lies at the window's
// top-left corner while shown) stays under the mouse while 启动窗口移动时钟 ticks. A maximised
// window logs the press and stays where it is.
void BeginWindowDrag(App& app, int x, int y);
// The 10 ms tick of a drag. The window follows the mouse anywhere, also off the screen.
void DragWindowTick(App& app);
// Ends a drag; harmless when none was started.
void EndWindowDrag(App& app);
