// A guide text with its markup drawn: names bold (with their icon the first
// time), the three measures in their colours, keys as key caps.

import { parseMarkup } from "../model";

/** Props of `MarkedText`. */
export interface MarkedTextProps {
  text: string;
  icons: Readonly<Record<string, string>>;
}

/** One marked-up text, inline. */
export function MarkedText({ text, icons }: MarkedTextProps) {
  return (
    <>
      {parseMarkup(text, icons).map((piece, i) => {
        if (piece.kind === "text") return <span key={i}>{piece.text}</span>;
        if (piece.kind === "key")
          return (
            <kbd key={i} className="qm-guide-key">
              {piece.text}
            </kbd>
          );
        return (
          <strong key={i} className="qm-guide-name" style={piece.colour ? { color: piece.colour } : undefined}>
            {piece.icon ? <img className="qm-guide-icon" src={piece.icon} alt="" aria-hidden="true" /> : null}
            {piece.text}
          </strong>
        );
      })}
    </>
  );
}
