// The changelog: the versions of KIV, newest first, each as the line the
// changelog window shows. Written for the children and teachers who use
// KIV: what they can do now, in their words, not what its makers changed.
#pragma once

#include <array>
#include <string_view>

namespace kiv::ide {

struct ChangelogEntry {
  std::string_view version;
  std::string_view date;
  std::string_view text;
};

inline constexpr std::array<ChangelogEntry, 9> CHANGELOG = {{
    {"0.9", "2026/8/5",
     R"kiv(编辑器：⏹ 停止随时让程序停下；🐞 调试一步一步看程序怎么走，变量表里看到每个变量的值；出错的行会标出来，点一下输出里的“[第 N 行]”就能跳过去；Ctrl+F 查找、Ctrl+H 替换；程序没保存也不会丢，下次打开会问你要不要恢复；按钮和物品可以不写文字，变成纯色方块（/bot/名字/txt//x=0/y=0）；可以用别人做好的扩展库：放进 lib 文件夹，写 import 库名 就能用；函数里也能写 if、else 和 for；if 可以直接比较，比如 if 1=1:；新的键盘小游戏示例；wait 可以等小数秒，比如 wait(0.5)；/m/ 的坐标可以用变量；起名字的规矩：变量、按钮和函数的名字用英文字母开头，只能有字母、数字和下划线，不能用中文)kiv"},
    {"0.8", "2026/8/5",
     R"kiv(可以问问题：a = input("提示")；可以读键盘：import kiv-key 以后用 open key、a=<key>、die key；可以用列表 a=[1,2]：print(str a) 输出 1,2，print(int 0 a) 取第 1 个元素；行内注释 ←（如 print(str a) ← 输出: 1,2）；程序一边运行一边显示输出；新的猜数字示例；可以放音乐 /m/"歌.mp3"/m/：音量 /m/v=N/m/，倍速 /m/s=N/m/，暂停 /m/die/m/（只支持 MP3）)kiv"},
    {"0.7", "2026/8/3",
     R"kiv(可以抽随机数（import bm）；两个东西碰到时做一件事：/e/名字/e/#语句；import xym 以后按坐标移动；把文字和变量拼起来：字and变量；import kiv-if 以后可以比大小（> < >= <= or and）)kiv"},
    {"0.6", "2026/8/3", R"kiv(可以弹出小窗口：import pop，再写 {pop}...{pop})kiv"},
    {"0.5", "2026/8/3",
     R"kiv(藏起来的按钮可以再显示：/L/名字/L/；数着次数的循环写成 for(次数):；函数里可以改外面的变量；左边的项目面板列出文件夹里的程序；import botlight 以后按钮按下去会变亮)kiv"},
    {"0.4", "2026/8/2", R"kiv(新增物品 /p/（不能点的东西）；打字时会提示写法，代码有了颜色)kiv"},
    {"0.3", "2026/8/2", R"kiv(可以看更新日志；按钮可以用各种格式的图片；函数可以分几行写，下面的行缩进 4 个空格)kiv"},
    {"0.2", "2026/8/2", R"kiv(可以自己做函数 /def/；注释写成 ^注释^；wait(n) 让动画等 n 秒)kiv"},
    {"0.1", "2026/8/1", R"kiv(第一个版本：print 输出、变量、if、for、按钮和移动)kiv"},
}};

}  // namespace kiv::ide
