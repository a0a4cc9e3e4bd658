// The built answers with the page's own laid over them. The page's are read
// when an event comes, so a component that renders new functions does not
// need to bind again; only a change in which actions it gives does.

import type { MenuActionId, MenuActions } from "./menuAnswerFor";

/** `built` with each action of `givenIds` taken from `given()` at call time (falling back to the built one when it is gone). */
export function mergeMenuActions(
  built: Partial<MenuActions>,
  given: () => Partial<MenuActions> | undefined,
  givenIds: readonly MenuActionId[],
): Partial<MenuActions> {
  const merged: Record<string, unknown> = { ...built };
  for (const id of givenIds) {
    merged[id] = (arg: unknown) => ((given()?.[id] ?? built[id]) as ((a: unknown) => unknown) | undefined)?.(arg);
  }
  return merged as Partial<MenuActions>;
}

/** The ids of the actions given, in a stable order (the key a binding is remade on). */
export function givenActionIds(given: Partial<MenuActions> | undefined): MenuActionId[] {
  return (Object.keys(given ?? {}) as MenuActionId[]).filter((id) => typeof given?.[id] === "function").sort();
}
