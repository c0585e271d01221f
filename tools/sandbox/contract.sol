// SPDX-License-Identifier: UNLICENSED
pragma solidity 0.8.26;

/// The seven views of the partner's NFT contract that the game reads, and a way to mint.
contract SandboxNft {
    struct Item {
        uint256 dob;
        uint256 summonCount;
        uint256 lastSummoned;
        uint256 summonedFrom;
        bool summoned;
    }

    uint32 public gameplayLock = 3600;
    mapping(uint256 => Item) public items;
    mapping(uint256 => address) private owners;
    mapping(uint256 => string) private uris;
    mapping(address => uint256[]) private associations;

    function mint(address owner, uint256 tokenId, string calldata uri, uint256 dob) external {
        owners[tokenId] = owner;
        uris[tokenId] = uri;
        items[tokenId].dob = dob;
        associations[owner].push(tokenId);
    }

    function getAssociationCount(address _address) external view returns (uint256) {
        return associations[_address].length;
    }

    function getAssociationByAddressIndex(address _address, uint256 _index) external view returns (uint256) {
        return associations[_address][_index];
    }

    function getAddressAssociations(address _address) external view returns (uint256[] memory) {
        return associations[_address];
    }

    function tokenURI(uint256 _tokenId) external view returns (string memory) {
        require(owners[_tokenId] != address(0), "no such token");
        return uris[_tokenId];
    }

    function ownerOf(uint256 tokenId) external view returns (address) {
        require(owners[tokenId] != address(0), "no such token");
        return owners[tokenId];
    }
}
