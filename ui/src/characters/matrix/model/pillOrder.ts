// The character bar's drag: a pill dropped on another lands before or after
// it by the half it was dropped on; the new order is stored as the pill order.

/** The cast with `moved` placed before or after `target`; the same list when nothing moves. */
export function movePill(cast: readonly string[], moved: string, target: string, after: boolean): string[] {
  if (moved === target || !cast.includes(moved) || !cast.includes(target)) return [...cast];
  const rest = cast.filter((n) => n !== moved);
  const at = rest.indexOf(target) + (after ? 1 : 0);
  return [...rest.slice(0, at), moved, ...rest.slice(at)];
}

/** Whether a drop at `x` on a pill spanning `left`…`left + width` lands after it. */
export function dropsAfter(x: number, left: number, width: number): boolean {
  return x > left + width / 2;
}
