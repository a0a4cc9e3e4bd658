// Listens for the menu's window events and runs each answer's action. An
// answer that fails is logged and forgotten: the menu has no one to tell,
// and the next choice must still be answered.

import { listen as bridgeListen } from "../bridge";
import { MENU_EVENTS, menuEventsOf, type MenuActions, type MenuAnswer, type MenuListener } from "./model/menuAnswerFor";

/** How a binding listens and what it tells the page before an answer of the planner's table. */
export interface MenuBindingOptions {
  /** Calls back with each event's detail; returns the unsubscribe function. */
  listen?: (event: string, handler: (detail: unknown) => void) => () => void;
  /** Sets the planner page's user-acted flag. */
  noteInteraction?: () => void;
  log?: (message: string, err: unknown) => void;
}

function run(actions: Partial<MenuActions>, answer: MenuAnswer, log: (message: string, err: unknown) => void): void {
  const act = actions[answer.action] as ((arg: unknown) => unknown) | undefined;
  if (!act) return;
  try {
    const result = act(answer.arg);
    if (result instanceof Promise) result.catch((err: unknown) => log(`Menu answer ${answer.action} failed:`, err));
  } catch (err) {
    log(`Menu answer ${answer.action} failed:`, err);
  }
}

/** Answers the events of the given listeners with `actions` (an event whose action is not given is not listened for); returns the function that stops. */
export function bindMenuAnswers(
  actions: Partial<MenuActions>,
  listeners: readonly MenuListener[],
  options: MenuBindingOptions = {},
): () => void {
  const listen = options.listen ?? ((event, handler) => bridgeListen<unknown>(event, handler));
  const log = options.log ?? ((message, err) => console.error(message, err));
  const stops: Array<() => void> = [];
  for (const event of menuEventsOf(...listeners)) {
    const entry = MENU_EVENTS[event];
    // An event whose action has no implementation here is left to whoever else listens.
    if (!actions[entry.action]) continue;
    stops.push(
      listen(event, (detail) => {
        if (entry.listener === "table") options.noteInteraction?.();
        const answer = entry.answer(detail);
        if (answer) run(actions, answer, log);
      }),
    );
  }
  return () => {
    for (const stop of stops) stop();
  };
}
