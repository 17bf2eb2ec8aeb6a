// The reference entries, in the order the reference window lists them.
#include "core/model/reference.h"

namespace kiv::reference {

namespace {

// The samples that act on an object called `ball` put this line in their setup, and the `/p/`
// entry shows it as its own sample, so the name and the position must keep fitting them all. The
// `/m/` and `/sm/` samples send the ball to x=100, which is a visible change only because it
// starts at x=-100. The coordinate sample asks whether y(ball) is below -170, and with y=0 it goes
// to its `else` lines.
constexpr std::string_view BALL = "/p/ball/txt/\"●\"/c=31/x=-100/y=0";

// Rows are filled by position: title, explanation, sample line, the lines needed before the
// sample, the lines that follow it, and the recognising pattern, then a flag that only the `wait`
// and `import` rows set. Changing the order of Entry's members would shift the texts without an
// error wherever the types still fit. Read in order, the setup, the sample and the following lines
// form one small program, so indented lines keep their four spaces and a sample ending in a colon
// is followed by a body.
std::vector<Entry> build() {
  return {
      {"程序入口 /being/",
       "每个 KIV 程序的第一行都要写 /being/，它告诉电脑：程序从这里开始！",
       "/being/",
       {},
       {},
       R"(^/being/)"},
      {"注释 ^ ^", "两个 ^ 中间的文字是注释，是写给人看的悄悄话，电脑会跳过它。", "^ 这是一句注释 ^", {}, {}, R"(^\^)"},
      {"输出文字 print", "把双引号里的文字显示在下面的输出框里。", "print(\"你好，世界！\")", {}, {}, R"(^print)"},
      {"彩色输出 print(...)c=",
       "在 print(...) 后面紧跟 c= 和颜色号，文字就换颜色：31 红、32 绿、33 黄、34 蓝、35 紫、36 青、37 白。",
       "print(\"我是红色的\")c=31",
       {},
       {},
       R"(^print\s*\(.*\)\s*c\s*=)"},
      {"打印变量 print(str …)",
       "想显示变量里的数字或列表，要在变量名前面加 str，再一起放进括号里。",
       "print(str score)",
       {"score = 100"},
       {},
       R"(^print\s*\(\s*str\s)"},
      {"拼接输出 and",
       "用 and 把文字和变量连起来，一次显示出来。",
       "print(\"我的分数: \" and score)",
       {"score = 100"},
       {},
       R"(^print\s*\(.*\band\b)"},
      {"变量 =",
       "变量像一个贴着名字的盒子：score = 10 就是把 10 放进叫 score 的盒子。名字可以用英文字母、中文、数字和 "
       "_，但不能用数字开头。",
       "score = 10",
       {},
       {},
       R"(^NAME\s*=)"},
      {"中文名字",
       "变量、按钮、物品、函数和参数都可以起中文名字：小球 = "
       "1、/bot/小猫/txt/\"喵\"/x=0/y=0、/def/(跳)。名字里可以有中文、"
       "英文字母、数字和 _，但不能用数字开头。",
       "小球 = 1",
       {},
       {"print(str 小球)"},
       R"(^[\x{4e00}-\x{9fa5}][NAME_CHAR]*\s*=\s*\S)"},
      {"计算 + - * /",
       "+ 加、- 减、* 乘、/ 除，先算乘除、后算加减，括号里的最先算。整数除得尽还是整数（8 / 2 是 4），"
       "除不尽就是小数（7 / 2 是 3.5）。不能除以 0。",
       "area = 2 * (3 + 4)",
       {},
       {},
       R"(^NAME\s*=\s*+(?!bm\s*/)[^"'\[]*[-+*/])"},
      {"余数 %",
       "a % b 是 a 除以 b 剩下的余数：7 % 3 是 1（7 里有两个 3，还剩 1）。一个数 % 2 是 0 就是双数，是 1 就是单数，"
       "所以 if n % 2 = 0: 能判断双数。和除法一样，不能 % 0。",
       "if n % 2 = 0:",
       {"n = 8"},
       {"    print(\"双数\")"},
       R"(^[^"']*%)"},
      {"列表 [ ]",
       "列表能一次装好多东西：用方括号括起来，中间用逗号隔开。",
       "fruits = [\"苹果\", \"香蕉\", \"橘子\"]",
       {},
       {},
       R"(^NAME\s*=\s*\[)"},
      {"列表里的一个 print(int …)",
       "print(int 0 fruits) 显示列表 fruits 里的第 0 个东西。注意：列表是从 0 开始数的！",
       "print(int 0 fruits)",
       {"fruits = [\"苹果\", \"香蕉\", \"橘子\"]"},
       {},
       R"(^print\s*\(\s*int\s)"},
      {"列表元素 a[K]",
       "a[0] 是列表 a 里的第 0 个东西，a[1] 是第 1 个……列表从 0 开始数。方括号里也能写变量或算式，比如 a[i + 1]。"
       "要的位置超过了列表的长度，程序会停下来告诉你。",
       "first = fruits[0]",
       {"fruits = [\"苹果\", \"香蕉\", \"橘子\"]"},
       {"print(str first)"},
       R"(^[^"']*NAME\s*\[)"},
      {"改列表元素 a[K] = V",
       "a[0] = 5 把列表 a 的第 0 个换成 5，别的都不变。",
       "a[0] = 5",
       {"a = [1, 2, 3]"},
       {"print(str a)"},
       R"(^NAME\s*\[[^\]]*\]\s*=.*)"},
      {"列表长度 len()",
       "len(a) 数一数列表 a 里有几个东西。括号不能省：要写 len(a)，不能写 len a。最后一个东西的位置是 len(a) - 1。",
       "n = len(a)",
       {"a = [1, 2, 3]"},
       {"print(str n)"},
       R"(^[^"']*\blen\s*\()"},
      {"加到列表末尾 a + [v]",
       "a = a + [4] 把 4 接到列表 a 的最后面，列表就多了一个。两个列表也能用 + 连起来：c = a + b。KIV 里没有 "
       "a.append(4)，"
       "要这样写。",
       "a = a + [4]",
       {"a = [1, 2, 3]"},
       {"print(str a)"},
       R"(^NAME\s*=[^"']*\+\s*\[.*)"},
      {"如果 if",
       "如果冒号前面的条件成立，就做下面缩进的语句；不成立就跳过它们。= 表示“等于”。",
       "if score = 100:",
       {"score = 100"},
       {"    print(\"满分！\")"},
       R"(^if\b)"},
      {"比较 = > < and or",
       "条件里可以比较：= 等于、!= 不等于，直接就能用；> 大于、< 小于、>= 大于或等于、<= 小于或等于，"
       "还有 and（并且）、or（或者），这些要先写 import kiv-if。",
       "if score >= 60 and score < 100:",
       {"import kiv-if", "score = 80"},
       {"    print(\"及格了\")"},
       R"(^(if|for)\b.*(>|<|\band\b|\bor\b))"},
      {"坐标比较 x() y()",
       "x(ball) 是 ball 现在的横坐标，y(ball) 是它的纵坐标。它们能放进算式，也能放在 if 里比较：if y(ball) < -170: "
       "就是问“ball 掉到舞台下边了吗？”。要先写 import xym，比大小还要写 import kiv-if。",
       "if y(ball) < -170:",
       {"import xym", "import kiv-if", BALL},
       {"    print(\"掉下去了\")", "else:", "    print(\"还在舞台上\")"},
       R"(^[^"']*\b[xy]\s*\(.*)"},
      {"否则 else",
       "else: 和它的 if 对齐写。if 的条件不成立时，就做 else 下面缩进的语句。",
       "else:",
       {"score = 90", "if score = 100:", "    print(\"满分！\")"},
       {"    print(\"继续加油！\")"},
       R"(^else\b)"},
      {"计次循环 for(次数)",
       "for(3): 把下面缩进的语句重复做 3 遍。最多能重复 10000 遍。",
       "for(3):",
       {},
       {"    print(\"你好\")"},
       R"(^for\s*\()"},
      {"条件循环 for 条件:",
       "一遍又一遍地做下面缩进的语句，直到条件成立才停下。条件一直不成立的话，做满 10000 遍会自动停。",
       "for n = 5:",
       {"n = 0"},
       {"    n = n + 1"},
       R"(^for\s+[^(])"},
      {"等待 wait",
       "让程序停一会儿再往下走，括号里写秒数，可以写小数：wait(0.5) 就是半秒。",
       "wait(1)",
       {},
       {},
       R"(^wait\b)",
       true},
      {"输入 input",
       "弹出一个小窗口问一个问题，把你打的答案放进变量里。",
       "name = input(\"你叫什么名字？\")",
       {},
       {},
       R"(^NAME\s*=\s*input\s*\()"},
      {"导入 import",
       "有些语句要先导入才能用，就像玩之前先把玩具箱拿出来：sm 或 slowmove 能滑动，bm 能用随机数，pop 能弹窗，"
       "kiv-key 能读键盘，botlight 让按钮按下时发亮，xym 能按坐标挪动，kiv-if 让 if 能比大小。",
       "import sm",
       {},
       {},
       R"(^import\b)",
       true},
      {"随机数 bm",
       "n = bm/1/10 像掷骰子一样，从 1 到 10 里随便挑一个整数放进 n。要先写 import bm。",
       "n = bm/1/10",
       {"import bm"},
       {},
       R"(^NAME\s*=\s*bm\s*/)"},
      {"开始读键盘 open key",
       "从现在起记下你按的每个键。要先写 import kiv-key。",
       "open key",
       {"import kiv-key"},
       {},
       R"(^open\s+key)"},
      {"读按键 <key>",
       "k = <key> 把刚才按过的键放进变量 k，然后清空，接着重新记。读到的是：方向键 \"[Right]\" \"[Left]\" "
       "\"[Up]\" \"[Down]\"，空格键 \" \"，字母键就是那个字母（如 \"a\"，Shift+a 是 \"A\"），回车 \"[Return]\"；"
       "没按键是空的 \"\"，按了几个键就连在一起。",
       "k = <key>",
       {"import kiv-key", "open key"},
       {},
       R"(^NAME\s*=\s*<key>)"},
      {"停止读键盘 die key", "不再记你按的键了。", "die key", {"import kiv-key", "open key"}, {}, R"(^die\s+key)"},
      {"按钮 /bot/",
       "在舞台上放一个能点的按钮：/bot/ 后面是名字，/txt/ 后面是按钮上的字，c= 是颜色，x= 和 y= 是位置（舞台正中间是 "
       "x=0 y=0）。下面缩进的语句，每点一次按钮就做一次。",
       "/bot/ok/txt/\"点我\"/c=34/x=0/y=50",
       {},
       {"    print(\"你点了我！\")"},
       R"(^/bot/)"},
      {"物品 /p/",
       "在舞台上放一个不能点的东西，比如小球或者牌子。写法和按钮一样，只是开头是 /p/。",
       BALL,
       {},
       {},
       R"(^/p/)"},
      {"按钮（老写法）按钮",
       "另一种放按钮的写法：按钮 名字 \"文字\" x=横坐标 y=纵坐标。",
       "按钮 ok \"确定\" x=0 y=-50",
       {},
       {},
       R"(^按钮)"},
      {"隐藏 /h/", "/h/ball/h/ 把叫 ball 的东西藏起来。结尾的 /h/ 别忘了写。", "/h/ball/h/", {BALL}, {}, R"(^/h/)"},
      {"显示 /L/",
       "/L/ball/L/ 把藏起来的 ball 再变出来。L 一定要大写！",
       "/L/ball/L/",
       {BALL, "/h/ball/h/"},
       {},
       R"(^/[Ll]/)"},
      {"瞬移 /m/", "/m/ball/x=100/y=0 让 ball 一下子跳到新的位置。", "/m/ball/x=100/y=0", {BALL}, {}, R"(^/m/)"},
      {"滑动 /sm/",
       "/sm/ball/x=100/y=0 让 ball 慢慢滑到新的位置，紧跟在下面的 wait(秒数) 就是滑多久。要先写 import slowmove（或 "
       "import sm）。",
       "/sm/ball/x=100/y=0",
       {"import slowmove", BALL},
       {"wait(1)"},
       R"(^/sm/)"},
      {"滑动 sm:/m/",
       "sm:/m/ball/x=100/y=0 也是让 ball 慢慢滑过去，下面的 wait(秒数) 是滑多久。要先写 import sm。",
       "sm:/m/ball/x=100/y=0",
       {"import sm", BALL},
       {"wait(1)"},
       R"(^sm:/m/)"},
      {"坐标挪动 /xym/",
       "/xym/ball/x+10 让 ball 往右挪 10（x- 往左；注意 y 是反的：y+ 往下，y- 往上）。要先写 import xym。",
       "/xym/ball/x+10",
       {"import xym", BALL},
       {},
       R"(^/xym/)"},
      {"触碰事件 /e/",
       "当别的东西碰到 ball（离它不到 50）时，就做一次 # 后面的语句；分开以后再碰到，会再做一次。",
       "/e/ball/e/#print(\"碰到了！\")",
       {BALL},
       {},
       R"(^/e/)"},
      {"定义函数 /def/",
       "把几条语句打包起来，起一个名字，以后一句话就能用。/v/ 后面是参数（函数要用的值），要做的语句写在 # "
       "后面，或者写在下面缩进的行里。",
       "/def/(hello)/v/who#print(\"你好，\" and who)",
       {},
       {},
       R"(^/def/)"},
      {"调用函数 def",
       "def hello /who=\"小明\" 就是用一下叫 hello 的函数，并告诉它：who 是“小明”。",
       "def hello /who=\"小明\"",
       {"/def/(hello)/v/who#print(\"你好，\" and who)"},
       {},
       R"(^def\s)"},
      {"弹窗 {pop}",
       "在两个 {pop} "
       "中间写一个小窗口：<ti>标题<ti>，<txt>文字<txt>，<bot>按钮<bot>。程序运行到这一行，它就会弹出来。要先写 "
       "import pop。",
       "{pop}<ti>提示<ti><txt>你好呀！<txt>{pop}",
       {"import pop"},
       {},
       R"(^(\{pop\}|<(ti|txt2?|bot|cil|h)\b|/[ha]\s*=))"},
      {"关闭弹窗 <pop>die<pop>",
       "把打开的弹窗都关掉。要先写 import pop。",
       "<pop>die<pop>",
       {"import pop"},
       {},
       R"(^<pop>die<pop>)"},
      {"播放音乐 /m/\"…\"/m/",
       "播放一首 MP3 音乐。把音乐文件放在程序文件的旁边。",
       "/m/\"歌.mp3\"/m/",
       {},
       {},
       R"(^/m/")"},
      {"暂停音乐 /m/die/m/", "让正在播放的音乐停下来。", "/m/die/m/", {}, {}, R"(^/m/die/m/)"},
      {"音量 /m/v=/m/", "调音乐的音量，v= 后面写数字，数字越大声音越响。", "/m/v=50/m/", {}, {}, R"(^/m/v\s*=)"},
      {"播放速度 /m/s=/m/",
       "调音乐播放的快慢：s=1 是正常，s=2 快一倍，s=0.5 慢一半。",
       "/m/s=1.5/m/",
       {},
       {},
       R"(^/m/s\s*=)"},
      {"按钮发亮 botlight",
       "botlight_1 让按钮被按下时发亮，botlight_0 关掉。要先写 import botlight。",
       "botlight_1",
       {"import botlight"},
       {},
       R"(^botlight_)"},
      {"一行写几句 #",
       "用 # 把几条语句写在同一行，电脑从左到右一条一条地做。",
       "print(\"一\")#print(\"二\")",
       {},
       {},
       ""},
  };
}

}  // namespace

// The span points into a table that lives until the program's static objects are destroyed, so
// callers may keep it, or pointers to its entries, without owning anything.
std::span<const Entry> entries() {
  // Built on the first call and constant from then on. The language makes this initialisation
  // happen once even when several threads arrive together, so readers need no lock.
  static const std::vector<Entry> table = build();
  return table;
}

// Expands the shorthand of an entry's pattern by plain text replacement and returns a new string
// on each call; nothing is compiled or checked as a regular expression here. For example,
// `^NAME\s*=` keeps its `^`, has the next four characters replaced by the whole name expression,
// and keeps `\s*=` as it is. A pattern therefore cannot contain the capitals NAME as literal text.
std::string pattern_of(const Entry& e) {
  // Has no brackets of its own, because patterns write it inside a character class, as in
  // `[NAME_CHAR]*`.
  constexpr std::string_view kChar = R"(A-Za-z0-9_\x{4e00}-\x{9fa5})";
  // The first class leaves out the digits, so `score2` is a name and `2score` is not. The second
  // class may repeat zero times, which lets a single letter or Chinese character be a name. It is
  // not wrapped in a group, so a quantifier written straight after NAME would not apply to the
  // whole name.
  constexpr std::string_view kName = R"([A-Za-z_\x{4e00}-\x{9fa5}][A-Za-z0-9_\x{4e00}-\x{9fa5}]*)";
  std::string out;
  const std::string_view p = e.recognises;
  // The header has no increment because each branch moves `i` by what it consumed: nine, four or
  // one.
  for (size_t i = 0; i < p.size();) {
    // The longer word has to be tested first. It also starts with NAME, so the other order would
    // turn `NAME_CHAR` into a full name expression followed by a stray `_CHAR`.
    if (p.substr(i).starts_with("NAME_CHAR")) {
      out += kChar;
      // The length of `NAME_CHAR`; it must change together with that word.
      i += 9;
    } else if (p.substr(i).starts_with("NAME")) {
      out += kName;
      i += 4;
    } else {
      // Copies one byte, not one character. Chinese text in a pattern, such as `^按钮`, still comes
      // through whole, since its bytes are copied in order and no byte of a multi-byte UTF-8
      // character can look like the start of NAME.
      out += p[i++];
    }
  }
  return out;
}

// Looks an entry up by its exact title, spaces and punctuation included, so `print` alone does not
// find `输出文字 print`. The search runs through the table in order, and the pointer it returns
// belongs to that table and must not be deleted.
const Entry* entry(std::string_view title) {
  // The loop variable has to stay a reference: the address returned below is then that of the
  // table's entry, while a copy would be gone when the function returns.
  for (const Entry& e : entries())
    if (e.title == title) return &e;
  // An unknown title is an ordinary result, not an error, so callers check for null before using
  // the entry.
  return nullptr;
}

}  // namespace kiv::reference
