// The timer's clock face as a grid of dots: each digit 5 wide and 7 high,
// the colon 2 wide, one blank column between characters.

const DIGITS: Readonly<Record<string, readonly string[]>> = {
  "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
  "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
  "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
  "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
  "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
  "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
  "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
  "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
  "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
  "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
  ":": ["00", "00", "11", "00", "11", "00", "00"],
};

export const MATRIX_ROWS = 7;

/** The dots of a clock text, row by row: true where a dot is lit. Characters outside the font are left out. */
export function dotMatrix(text: string): boolean[][] {
  const glyphs = [...text].map((c) => DIGITS[c]).filter((g): g is readonly string[] => g !== undefined);
  return Array.from({ length: MATRIX_ROWS }, (_, row) => {
    const line: boolean[] = [];
    glyphs.forEach((g, i) => {
      if (i > 0) line.push(false);
      for (const ch of g[row]) line.push(ch === "1");
    });
    return line;
  });
}
