// The window on a small and on a large screen.
