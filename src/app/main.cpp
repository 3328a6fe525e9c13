// Placeholder until the app shell lands.
int main() { return 0; }
