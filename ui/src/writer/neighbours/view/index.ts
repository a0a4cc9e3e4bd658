export { NeighbourPeeks, type NeighbourPeeksProps } from "./NeighbourPeeks";
