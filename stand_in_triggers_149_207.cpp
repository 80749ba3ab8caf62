void on_destroyed_BreakableHouse(Frames&) {}
