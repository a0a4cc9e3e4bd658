// The Welcome screen and the planner page's Welcome flag.

export { WelcomeScreen, type WelcomeScreenProps, type WelcomeShelfProps } from "./WelcomeScreen";
export { STORY_EXAMPLES_NOT_YET } from "./WelcomeTiles";
export { useWelcome, type WelcomeFlag } from "./useWelcome";
export type { RenameFieldProps } from "./RenameField";
