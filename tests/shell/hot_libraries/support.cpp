int SupportAnswer() {
    return 42;
}
