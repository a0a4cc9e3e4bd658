// The work-in-progress shelf the Welcome screen shows.

export { WipShelf } from "./WipShelf";
