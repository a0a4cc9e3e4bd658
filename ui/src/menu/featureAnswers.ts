// The menu's answers that features bring. The shell registers each feature's
// answers once at start; the planner's menu answers lay them over the
// not-yet ones, and the page's own over both.

import type { MenuActions } from "./model/menuAnswerFor";

const registered: Partial<MenuActions>[] = [];

/** Adds a feature's answers; returns the function that takes them back. */
export function registerFeatureAnswers(answers: Partial<MenuActions>): () => void {
  registered.push(answers);
  return () => {
    const i = registered.indexOf(answers);
    if (i >= 0) registered.splice(i, 1);
  };
}

/** Every feature's answers, the later registered over the earlier. */
export function featureAnswers(): Partial<MenuActions> {
  return Object.assign({}, ...registered) as Partial<MenuActions>;
}
