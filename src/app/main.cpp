// Placeholder until the app shell lands; dropped at merge.
int main() { return 0; }
