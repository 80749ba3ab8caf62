// Program entry. The main loop arrives with the game-state layer; until then the program
// starts and ends cleanly.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    return 0;
}
