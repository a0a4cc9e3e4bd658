// The screens of menu: its components and hooks.

export { PlannerMenuAnswers, sendMenuCommand, type PlannerMenuAnswersProps } from "./PlannerMenuAnswers";
export { RootMenuAnswers } from "./RootMenuAnswers";
