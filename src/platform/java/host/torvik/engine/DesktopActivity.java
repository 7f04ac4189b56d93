package torvik.engine;

/** Plays the activity where the system creates none. The implementing class is named in META-INF/services. */
public interface DesktopActivity {}
