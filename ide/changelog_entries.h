// The changelog: the versions of KIV, newest first, each as the line the
// changelog window shows.
#pragma once

#include <array>
#include <string_view>

namespace kiv::ide {

// The views own nothing. They may point at string literals, which live as long as the program, but
// would dangle if built from a temporary string.
struct ChangelogEntry {
  std::string_view version;
  std::string_view date;
  std::string_view text;
};

// The size is written out and must follow the entries: a tenth entry under size 9 does not
// compile, while a size too large adds empty entries that show as blank rows. Array order is
// display order, so a new version goes first. The raw literals let texts hold quotes, as in
// input("提示"), and end only at the closing parenthesis followed by kiv and a quote.
inline constexpr std::array<ChangelogEntry, 9> CHANGELOG = {{
    {"0.9", "2026/8/5",
     R"kiv(新增按钮/物品文字可选（/bot/名字/txt//x=0/y=0 无文字纯色块）；自定义库（自己用 Python 写库放 lib/ 目录，import 库名 即可用）；修复 17 个 Bug（注释引号感知剥离、for/wait 上限、重复按钮名/else 校验、== 提示、数字开头算术、列表引号内逗号、or/and 不误切、函数参数恢复、色号范围、math 除零/取余零/负数指数）；控制流升级（函数体内支持 if/else/for；if 条件支持字面量比较如 if 1=1:）；键盘小游戏示例；wait 支持小数秒；/m/ 坐标支持变量；命名规则公告（变量/按钮/函数名只能用字母开头，字母数字下划线，不能用中文）)kiv"},
    {"0.8", "2026/8/5",
     R"kiv(新增询问 input("提示")；键盘检测 import kiv-key（open key / a=<key> / die key）；列表 a=[1,2]（print(str a) 输出 1,2 / print(int 0 a) 取第 1 个元素）；行内注释 ←（如 print(str a) ← 输出: 1,2）；实时输出（边运行边显示）；猜数字经典版；音乐 /m/"歌.mp3"/m/（音量 /m/v=N/m/、倍速 /m/s=N/m/、暂停 /m/die/m/，只支持 MP3）)kiv"},
    {"0.7", "2026/8/3",
     R"kiv(新增随机数 import bm；触碰事件 /e/名字/e/#语句；坐标移动 import xym；拼接 字and变量；比较运算 import kiv-if（> < >= <= or and）)kiv"},
    {"0.6", "2026/8/3",
     R"kiv(新增弹窗语法 import pop + {pop}...{pop}；官网在线编程；积分制仅在线版)kiv"},
    {"0.5", "2026/8/3",
     R"kiv(新增显示语法 /L/名字/L/；for 只认 for(次数):；函数内可改全局变量；IDE 项目面板；按钮高亮 import botlight)kiv"},
    {"0.4", "2026/8/2",
     R"kiv(新增物品语法 /p/；代码补全与语法高亮；.ikv 可打包 exe)kiv"},
    {"0.3", "2026/8/2",
     R"kiv(更新日志功能；按钮贴图全格式（libvips）；函数支持换行缩进)kiv"},
    {"0.2", "2026/8/2",
     R"kiv(自定义函数 /def/；注释改 ^注释^；wait(n) 动画时长)kiv"},
    {"0.1", "2026/8/1",
     R"kiv(首个版本：print / 变量 / if / for / 按钮 / 移动语法)kiv"},
}};

}  // namespace kiv::ide
