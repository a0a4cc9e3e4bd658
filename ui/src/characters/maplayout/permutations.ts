// Every order of a short list, in a fixed order: the list itself first, then
// lexicographically by position.

export function permutations<T>(items: readonly T[]): T[][] {
  if (items.length <= 1) return [[...items]];
  const out: T[][] = [];
  items.forEach((first, i) => {
    const rest = [...items.slice(0, i), ...items.slice(i + 1)];
    for (const tail of permutations(rest)) out.push([first, ...tail]);
  });
  return out;
}
