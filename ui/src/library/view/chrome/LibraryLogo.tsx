// The product's mark, in the ink of the look on the page.

import { useTheme } from "../../../settings/hooks";

/** Props of `LibraryLogo`. */
export interface LibraryLogoProps {
  size?: number;
  className?: string;
  /** The mark for a dark ground whatever the theme. */
  onDark?: boolean;
}

/** The logo image. */
export function LibraryLogo({ size = 28, className, onDark }: LibraryLogoProps) {
  const theme = useTheme().theme;
  const dark = onDark ?? theme === "obsidian";
  return (
    <img
      className={className}
      src={dark ? "/quillmere-logo-dark.png" : "/quillmere-logo.png"}
      width={size}
      height={size}
      alt=""
      aria-hidden="true"
    />
  );
}
