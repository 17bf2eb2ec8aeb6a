#include <cstdio>
int main() { std::puts("kiv-run"); return 0; }
