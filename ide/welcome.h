// The welcome program: put into the editor and run at start-up. Its button
// says hello and its click handler answers in green.
#pragma once

#include <QString>

namespace kiv::ide {

inline const QString DEFAULT_CODE = QStringLiteral(
    "/being/\n"
    "^欢迎使用KIV，由quorrel工作室打造的全新编程语言^\n"
    "import move\n"
    "/bot/hello/txt/\"你好\"/c=31/x=0/y=0\n"
    "    print(\"你点了我！\")c=32");

}  // namespace kiv::ide
