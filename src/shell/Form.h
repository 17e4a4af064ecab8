#pragma once

#include "platform/FormDescription.h"

namespace form {

// The controls of the main window, by their own names, in the form's front-to-back order.
// The window itself is MainWindow (id 0).
enum Ctl : int {
    MainWindow = 0,
    控制时钟,
    音量减,
    静音,
    音量加,
    透明度进度条,
    音量标签,
    透明度标签,
    音量进度条,
    周期标签,
    背景时钟组合框,
    拖放对象1,
    图片分数,
    添加图片,
    下一首,
    上一首,
    更多标签,
    播放随机,
    播放顺序,
    播放循环,
    控制反馈标签,
    设置外形框,
    视频开关,
    设置,
    轮播开关,
    顺序轮播,
    随机轮播,
    歌曲长度标签,
    上,
    下,
    时间标签,
    进度条时钟,
    音乐控制,
    我知道了,
    帮助文字,
    帮助背景,
    轮播外形框,
    轮播,
    背景时钟,
    图标啊,
    帮助,
    添加符号,
    清空2,
    清空1,
    空闲时钟,
    皮肤,
    通用对话框1,
    启动窗口移动时钟,
    最小化,
    最大化,
    窗口栏出现消失时钟,
    列表,
    关闭,
    窗口栏,
    列表框1,
    列表框2,
    播放器1,
    ControlCount
};

// The items of PopupMenu, in their order, named by their captions.
namespace menu {
enum Item : int {
    显示主窗口 = 1,
    关闭主窗口,
    Separator1,
    列表,
    轮播,
    设置,
    Separator2,
    隐藏所有,
    重启,
    退出,
};
} // namespace menu

// The main window as the program creates it.
const platform::FormDescription& MainWindowForm();

} // namespace form
