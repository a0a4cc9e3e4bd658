/** True in the desktop build: the interface runs only inside the application's web views. */
export const IS_DESKTOP = true;

/** The application's version, written into project files as `savedBy`. */
export const APP_VERSION = "1.11.7";
