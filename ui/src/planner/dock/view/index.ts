// The Card Dock under the board.

export { CardDock, type CardDockProps } from "./CardDock";
