// The game's entry point: start the program on the real desktop.
int main() { return 0; }
