/** "1 scene", "3 scenes". */
export const count = (n: number, one: string, many = `${one}s`): string => `${n} ${n === 1 ? one : many}`;

/** Names joined for a sentence: "A and B", "A, B, C". */
export const joinNames = (names: readonly string[]): string => (names.length === 2 ? `${names[0]} and ${names[1]}` : names.join(", "));
