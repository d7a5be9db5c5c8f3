// The build needs one source file to compile the precompiled header for.
